#pragma once
#include "ports/Clipboard.h"
#include <QByteArray>
#include <QString>

namespace vorlentia {

// The system clipboard: a widget goes on it as a layout fragment under our own
// MIME type, with its text as plain text for other programs.
class QtClipboard final : public Clipboard {
  public:
    static inline const QString MimeType = QStringLiteral("application/x-vorlentia-widget");

    void PutWidget(const Build& widget) override;
    // A fragment that does not read as a widget throws "Cannot paste from the
    // clipboard: ..." with the reader's words, once for each content.
    std::optional<Build> Widget() override;
    // Whether the clipboard holds something under our MIME type.
    static bool HoldsWidget();

  private:
    // The fragment last refused, while the clipboard holds nothing else under our type.
    std::optional<QByteArray> refused_;
};

} // namespace vorlentia
