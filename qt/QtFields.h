#pragma once
#include "ports/Fields.h"

class QComboBox;
class QLineEdit;

namespace vorlentia {

// The class drop-down: entries kept sorted without regard to case, each
// carrying its control kind wherever the sort puts it.
class QtClassList final : public ClassListField {
  public:
    explicit QtClassList(QComboBox& combo) : combo_(combo) {}
    void Add(std::string_view className, ClassId controlClass);
    // A selection made by the program raises no change notification.
    void SelectAt(int index);
    std::string Text() const override;
    ClassId SelectedClass() const override;

  private:
    QComboBox& combo_;
};

class QtTextField final : public TextField {
  public:
    explicit QtTextField(QLineEdit& edit) : edit_(edit) {}
    std::string Text() const override;
    void SetText(std::string_view text) override;

  private:
    QLineEdit& edit_;
};

} // namespace vorlentia
