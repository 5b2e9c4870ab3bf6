#pragma once
#include "QtFileDialog.h"
#include "ports/SaveDialog.h"

namespace vorlentia {

// The save-file dialog of the output commands, which asks nothing before
// replacing a file and adds no suffix.
class QtSaveDialog final : public QtFileDialogFor<SaveDialog> {
  public:
    using QtFileDialogFor::QtFileDialogFor;

  private:
    void Setup(QFileDialog& dialog) override;
};

} // namespace vorlentia
