#pragma once
#include "editor/Editor.h"
#include <QWidget>
#include <array>
#include <functional>
#include <string>

class QCheckBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace vorlentia {

// Edit > Properties: a tool window above the main window, not modal, that shows
// the selected widget and hands each field's new value on when the user presses
// Enter or leaves the field.
class PropertiesWindow final : public QWidget {
  public:
    explicit PropertiesWindow(QWidget& owner);

    // Shows the widget's values; with none, the fields are empty and greyed.
    void Show(const Build* widget, Int16 textHeight);
    // Shows the window with the focus in Text: the first time beside the owner, on
    // its screen, then where it was last.
    void Open();

    std::function<void(Editor::Property, Int16)> OnProperty;
    std::function<void(const std::string&)> OnText;
    // A check box of the anchors clicked: all four sides as they now stand.
    std::function<void(Anchors)> OnAnchors;

  private:
    QSpinBox* AddNumber(const QString& label, const char* objectName, Editor::Property property);
    void AddAnchors();
    Anchors CheckedAnchors() const;
    void PlaceBesideOwner();

    QLabel* class_;
    QLineEdit* text_;
    QSpinBox* left_;
    QSpinBox* top_;
    QSpinBox* width_;
    QSpinBox* height_;
    // Left, top, right and bottom.
    std::array<QCheckBox*, 4> anchors_;
    QLabel* itemsLabel_;
    QLabel* items_;
    QFormLayout* form_;
    bool placed_ = false;
};

} // namespace vorlentia
