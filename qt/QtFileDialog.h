#pragma once
#include <QStringList>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

class QFileDialog;
class QWidget;

namespace vorlentia {

// Qt's own file dialog (not the platform's), made at its first use: building it
// costs more than the rest of the start-up. Each run offers the name chosen
// last and hands the owner the focus back when the dialog closes. Names are
// local 8-bit paths.
class QtFileDialog {
  protected:
    explicit QtFileDialog(QWidget* owner) : owner_(owner) {}
    ~QtFileDialog() = default;
    void Filter(std::string_view description, std::string_view pattern);
    void StartIn(const std::string& folder, const std::string& name);
    // True when a name was chosen.
    bool Run();

    std::string fileName_;

  private:
    // Sets what sort of dialog it is, once, when it is made.
    virtual void Setup(QFileDialog& dialog) = 0;
    // The filters offered after the one set, for all of them at once.
    virtual QStringList MoreFilters() const { return {}; }
    QFileDialog& Dialog();
    void ForgetCompletion();

    QWidget* owner_;
    QFileDialog* dialog_ = nullptr;
    // Set by StartIn for the next run only.
    std::optional<std::pair<std::string, std::string>> start_;
};

// A toolkit dialog interface served by a QtFileDialog.
template <class Interface> class QtFileDialogFor : public Interface, protected QtFileDialog {
  public:
    // The dialog is a child of owner and lives as long as it does.
    explicit QtFileDialogFor(QWidget* owner) : QtFileDialog(owner) {}

    void SetFilter(std::string_view description, std::string_view pattern) override {
        Filter(description, pattern);
    }
    void Offer(const std::string& folder, const std::string& name) override {
        StartIn(folder, name);
    }
    bool Execute() override { return Run(); }
    std::string FileName() const override { return fileName_; }
};

} // namespace vorlentia
