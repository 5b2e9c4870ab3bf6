/*
 * Sizes a new widget from its text, converts between an item list's height and its number of
 * items, and finds the place of a button's mnemonic.
 */
#include "Build.h"
#include "Text.h"

namespace vorlentia {

std::unique_ptr<Build> NewBuild(Int16 x, Int16 y, std::string_view textProp, ClassId widgetClass) {
    auto widget = std::make_unique<Build>();
    widget->Left = x;
    widget->Top = y;
    widget->Text = Cut255(textProp);
    // At most 255 characters are left, so the width peaks at 8 * 255 + 20 = 2060 and cannot wrap.
    widget->Width = Wrap16(8 * static_cast<int>(widget->Text.size()) + 20);
    widget->Height = 30;
    widget->WidgetClass = widgetClass;
    return widget;
}

bool IsItemList(const Build& widget) {
    return IsItemClass(widget.WidgetClass);
}

Int16 ItemCount(const Build& widget, Int16 textHeight) {
    if (textHeight <= 0)
        return 0;
    return Div16(widget.Height, textHeight);
}

Int16 HeightForItems(const Build& widget, Int16 textHeight) {
    // 3 captions at a text height of 15 give 45, which ItemCount divides back to 3; a product over
    // 32767 wraps.
    return Wrap16(static_cast<int>(widget.Items.size()) * textHeight);
}

int MnemonicIndex(const Build& widget) {
    if (widget.WidgetClass != ClassId::Button || widget.Mnemonic == 0)
        return -1;
    const std::size_t at = widget.Text.find(widget.Mnemonic);
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

} // namespace vorlentia
