#pragma once
#include "toolkit/OpenDialog.h"
#include "toolkit/SaveDialog.h"
#include <string>

class QFileDialog;
class QWidget;

namespace vorlentia {

// The dialogs of the layout file commands: Qt's own file dialog (not the
// platform's), made at first use. Names are local 8-bit paths.
class QtLayoutDialog {
  protected:
    explicit QtLayoutDialog(QWidget* owner) : owner_(owner) {}
    ~QtLayoutDialog() = default;
    QFileDialog& Dialog();
    void Filter(std::string_view description, std::string_view pattern);
    // Runs the dialog offering the name chosen last; true when one was chosen.
    bool Run();
    virtual void Setup(QFileDialog& dialog) = 0;

    std::string fileName_;

  private:
    QWidget* owner_;
    QFileDialog* dialog_ = nullptr;
};

// Open: picks an existing file.
class QtOpenDialog final : public OpenDialog, private QtLayoutDialog {
  public:
    explicit QtOpenDialog(QWidget* owner) : QtLayoutDialog(owner) {}
    void SetFilter(std::string_view description, std::string_view pattern) override {
        Filter(description, pattern);
    }
    bool Execute() override { return Run(); }
    std::string FileName() const override { return fileName_; }

  private:
    void Setup(QFileDialog& dialog) override;
};

// Save As: adds ".vlt" to a name without an extension and asks before
// replacing a file.
class QtSaveAsDialog final : public SaveDialog, private QtLayoutDialog {
  public:
    explicit QtSaveAsDialog(QWidget* owner) : QtLayoutDialog(owner) {}
    void SetFilter(std::string_view description, std::string_view pattern) override {
        Filter(description, pattern);
    }
    bool Execute() override { return Run(); }
    std::string FileName() const override { return fileName_; }

  private:
    void Setup(QFileDialog& dialog) override;
};

} // namespace vorlentia
