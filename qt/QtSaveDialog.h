#pragma once
#include "toolkit/SaveDialog.h"
#include <string>

class QFileDialog;
class QWidget;

namespace vorlentia {

// The save-file dialog of the main window: Qt's own dialog widget (not the
// platform's), which asks nothing before replacing a file and adds no suffix.
// It offers the name chosen last on every run. Names are local 8-bit paths.
class QtSaveDialog final : public SaveDialog {
  public:
    // The dialog is a child of owner and lives as long as it does; owner gets
    // the focus back whenever it closes.
    explicit QtSaveDialog(QWidget* owner);

    void SetFilter(std::string_view description, std::string_view pattern) override;
    bool Execute() override;
    std::string FileName() const override { return fileName_; }

  private:
    // Building Qt's file dialog costs more than the rest of the start-up, so it is
    // made at its first use.
    QFileDialog& Dialog();

    QWidget* owner_;
    QFileDialog* dialog_ = nullptr;
    std::string fileName_;
};

} // namespace vorlentia
