#pragma once
#include "QtFileDialog.h"
#include "ports/SaveDialog.h"
#include <QString>

namespace vorlentia {

// The save-file dialog of the output commands, which asks nothing before
// replacing a file and adds no suffix.
class QtSaveDialog final : public QtFileDialogFor<SaveDialog> {
  public:
    // The dialog's caption is the command's name ("Output MOTIF").
    QtSaveDialog(QWidget* owner, std::string_view title);

  private:
    void Setup(QFileDialog& dialog) override;

    QString title_;
};

} // namespace vorlentia
