#pragma once
#include "Anchors.h"
#include "Catalogue.h"
#include "Int16.h"
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vorlentia {

// What a button is to the dialog's keys: Return activates its default button,
// Escape its cancel button.
enum class ButtonRole : unsigned char { None, Default, Cancel };

// One widget on the layout canvas.
struct Build {
    Int16 Left = 0;
    Int16 Top = 0;
    Int16 Height = 0;
    Int16 Width = 0;
    std::string Text;
    ClassId WidgetClass = ClassId::Button;
    // The captions a CheckBox or RadioButton gives its items, first item first;
    // an item past them, and every item when there are none, shows the text and
    // its number. The height alone decides how many items there are.
    std::vector<std::string> Items{};
    // The keys of the dialog. An insensitive control takes neither input nor
    // the focus. A button's mnemonic, a letter or digit of its text, activates
    // it with Alt; one that its text no longer holds does nothing. Only
    // buttons have a mnemonic or a role.
    bool Sensitive = true;
    char Mnemonic = 0;
    ButtonRole Role = ButtonRole::None;
    Anchors Anchored = DefaultAnchors;

    bool operator==(const Build&) const = default;
};

// A new widget for a press at (x, y), with the text field's content and the
// chosen class: the default size is 8 pixels a character plus 20, 30 high.
std::unique_ptr<Build> NewBuild(Int16 x, Int16 y, std::string_view textProp, ClassId widgetClass);

// CheckBox and RadioButton widgets are drawn, generated and previewed as item lists.
bool IsItemList(const Build& widget);

// Items of an item list: its height divided by the canvas text height. A text
// height of 0 or less (no usable font) means no items rather than a division by zero.
Int16 ItemCount(const Build& widget, Int16 textHeight);

// Whether the widget gives the item a caption of its own.
inline bool HasOwnCaption(const Build& widget, Int16 item) {
    return item >= 0 && static_cast<std::size_t>(item) < widget.Items.size();
}

// The height that gives exactly one item per caption: the captions' lines.
Int16 HeightForItems(const Build& widget, Int16 textHeight);

// A character a mnemonic may be: an ASCII letter or digit, a key on every keyboard.
constexpr bool IsMnemonicCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Where the mnemonic stands in the text, its first place, or -1 when the widget
// has none or its text does not hold it.
int MnemonicIndex(const Build& widget);

// The most captions an item list may carry: the most items a height gives.
inline constexpr std::size_t MaxItemCaptions = 32767;

} // namespace vorlentia
