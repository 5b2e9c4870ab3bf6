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
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace vorlentia {

// Edit > Properties: a tool window above the main window, not modal, that shows
// the selected widgets and hands each field's new value on when the user presses
// Enter or leaves the field. A value the widgets do not share shows empty, and is
// handed on only once the user has typed or stepped one.
class PropertiesWindow final : public QWidget {
  public:
    explicit PropertiesWindow(QWidget& owner);
    ~PropertiesWindow() override;

    // Shows the values the widgets share; with none, the fields are empty and greyed.
    void Show(std::span<const Build* const> widgets, Int16 textHeight);
    // Shows the window with the focus in Text: the first time beside the owner, on
    // its screen, then where it was last.
    void Open();

    std::function<void(Editor::Property, Int16)> OnProperty;
    std::function<void(const std::string&)> OnText;
    // A side's check box clicked: whether the widgets are now anchored to it.
    std::function<void(Editor::Side, bool)> OnAnchor;
    // An item list's captions, one a line, when the user leaves the field.
    std::function<void(const std::string&)> OnItems;
    // The keys of the dialog: as soon as Sensitive or Role is chosen, a
    // button's Mnemonic (0 for none) when the field is left.
    std::function<void(bool)> OnSensitive;
    std::function<void(char)> OnMnemonic;
    std::function<void(ButtonRole)> OnRole;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QSpinBox* AddNumber(const QString& label, const char* objectName, Editor::Property property);
    void ShowNumber(QSpinBox& box, std::optional<Int16> value);
    void AddAnchors();
    void ShowAnchors(std::span<const Build* const> widgets);
    void ShowCaptions(std::span<const Build* const> itemLists, Int16 textHeight);
    void ShowKeys(std::span<const Build* const> widgets);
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
    // Sets the height that gives one item per caption, when it is not that already.
    QPushButton* fitHeight_;
    QLabel* captionsLabel_;
    QPlainTextEdit* captions_;
    Int16 heightForCaptions_ = 0;
    QCheckBox* sensitive_;
    QLabel* mnemonicLabel_;
    QLineEdit* mnemonic_;
    QLabel* roleLabel_;
    QComboBox* role_;
    QFormLayout* form_;
    // The fields showing no value, until the user gives one.
    std::vector<QSpinBox*> blank_;
    bool textBlank_ = false;
    bool captionsBlank_ = false;
    bool mnemonicBlank_ = false;
    bool placed_ = false;
};

} // namespace vorlentia
