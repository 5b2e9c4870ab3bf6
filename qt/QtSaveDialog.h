#pragma once
#include "QtFileDialog.h"
#include "ports/SaveDialog.h"

namespace vorlentia {

// The save-file dialog of the output commands, which asks nothing before
// replacing a file and adds no suffix.
class QtSaveDialog final : public QtFileDialogFor<SaveDialog> {
  public:
    // The dialog's caption is the command's name ("Output MOTIF").
    QtSaveDialog(QWidget* owner, const char* title) : QtFileDialogFor(owner), title_(title) {}

  private:
    void Setup(QFileDialog& dialog) override;

    const char* title_;
};

} // namespace vorlentia
