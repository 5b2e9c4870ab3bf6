#pragma once
#include "editor/Editor.h"
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

class QCheckBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace vorlentia {

// Edit > Properties: a tool window above the main window, not modal, that shows
// the selected widgets and hands each field's new value on when the user presses
// Enter or leaves the field. A value the widgets do not share shows empty, and is
// handed on only once the user has typed or stepped one.
class PropertiesWindow final : public QWidget {
  public:
    explicit PropertiesWindow(QWidget& owner);

    // Shows the values the widgets share; with none, the fields are empty and greyed.
    void Show(std::span<const Build* const> widgets, Int16 textHeight);
    // Shows the window with the focus in Text: the first time beside the owner, on
    // its screen, then where it was last.
    void Open();

    std::function<void(Editor::Property, Int16)> OnProperty;
    std::function<void(const std::string&)> OnText;
    // A side's check box clicked: whether the widgets are now anchored to it.
    std::function<void(Editor::Side, bool)> OnAnchor;

  private:
    QSpinBox* AddNumber(const QString& label, const char* objectName, Editor::Property property);
    void ShowNumber(QSpinBox& box, std::optional<Int16> value);
    void AddAnchors();
    void ShowAnchors(std::span<const Build* const> widgets);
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
    // The fields showing no value, until the user gives one.
    std::vector<QSpinBox*> blank_;
    bool textBlank_ = false;
    bool placed_ = false;
};

} // namespace vorlentia
