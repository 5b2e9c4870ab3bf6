#pragma once
#include "QtFileDialog.h"
#include "ports/OpenDialog.h"
#include "ports/SaveDialog.h"

namespace vorlentia {

// The dialogs of the layout file commands.

// Open: picks an existing file.
class QtOpenDialog final : public QtFileDialogFor<OpenDialog> {
  public:
    using QtFileDialogFor::QtFileDialogFor;

  private:
    void Setup(QFileDialog& dialog) override;
    QStringList MoreFilters() const override;
};

// Save As: adds ".vlt" to a name without an extension and asks before
// replacing a file.
class QtSaveAsDialog final : public QtFileDialogFor<SaveDialog> {
  public:
    using QtFileDialogFor::QtFileDialogFor;

  private:
    void Setup(QFileDialog& dialog) override;
    QStringList MoreFilters() const override;
};

} // namespace vorlentia
