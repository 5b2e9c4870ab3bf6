#pragma once
#include "ports/Clipboard.h"
#include <QByteArray>
#include <QString>
#include <optional>

namespace vorlentia {

// The system clipboard: widgets go on it as a layout fragment under our own
// MIME type, with their texts, a line each, as plain text for other programs.
class QtClipboard final : public Clipboard {
  public:
    static inline const QString MimeType = QStringLiteral("application/x-vorlentia-widget");

    void PutWidgets(std::span<const Build> widgets) override;
    // A fragment that does not read as widgets throws "Cannot paste from the
    // clipboard: ..." with the reader's words, once for each content.
    std::vector<Build> Widgets() override;
    // Whether the clipboard holds something under our MIME type.
    static bool HoldsWidget();

  private:
    // The fragment last refused, while the clipboard holds nothing else under our type.
    std::optional<QByteArray> refused_;
};

} // namespace vorlentia
