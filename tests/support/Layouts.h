#pragma once
#include "model/Layout.h"
#include "support/TestWidgets.h"
#include <string>
#include <string_view>

namespace vorlentia {

// The canvas text height the generator tests measure item counts with.
inline constexpr Int16 TestTextHeight = 16;

// The two widgets of the worked example: a Button, then a CheckBox two text lines high.
inline WidgetList WorkedExampleLayout() {
    WidgetList widgets;
    AddWidget(widgets, "Button", "Button0", 40, 30, 76, 30);
    AddWidget(widgets, "CheckBox", "CheckBox1", 40, 80, 92, 32);
    return widgets;
}

// Check boxes and radio buttons with the names the editor proposes, with one to
// five digits (its counter is 16-bit), of two items each; those with the largest
// counter have twelve, so that their item numbers reach two digits. They fill a
// layout area of 420 x 218.
inline void AddProposedItemBoxes(WidgetList& widgets) {
    Int16 top = 0;
    for (const char* digits : {"1", "123", "1234"}) {
        AddWidget(widgets, "CheckBox", std::string("CheckBox") + digits, 0, top, 97, 32);
        AddWidget(widgets, "RadioButton", std::string("RadioButton") + digits, 194, top, 113, 32);
        top += 60;
    }
    AddWidget(widgets, "CheckBox", "CheckBox32767", 97, 0, 97, 192);
    AddWidget(widgets, "RadioButton", "RadioButton32767", 307, 0, 113, 192);
}

// One widget of each class, two of them item lists of several items, one off the corner.
inline WidgetList EveryClassLayout() {
    WidgetList widgets;
    AddWidget(widgets, "Button", "Button0", 40, 30, 76, 30);
    AddWidget(widgets, "CheckBox", "CheckBox1", 40, 80, 92, 48);
    AddWidget(widgets, "Drawing Area", "Drawing2", 200, 10, 100, 60);
    AddWidget(widgets, "Edit", "Edit3", 200, 90, 120, 30);
    AddWidget(widgets, "EditMultiLine", "Memo4", 10, 140, 150, 70);
    AddWidget(widgets, "Label", "Label5", -5, 3, 68, 30);
    AddWidget(widgets, "ListBox", "ListBox6", 330, 60, 80, 90);
    AddWidget(widgets, "RadioButton", "Radio7", 180, 140, 110, 32);
    return widgets;
}

// Later widgets overlap earlier ones, every class among them.
inline WidgetList OverlapsLayout() {
    WidgetList widgets;
    AddWidget(widgets, "ListBox", "List0", 10, 50, 100, 80);
    AddWidget(widgets, "Button", "Button1", 20, 20, 80, 40);
    AddWidget(widgets, "Button", "Button2", 40, 30, 80, 40);
    AddWidget(widgets, "CheckBox", "Check3", 100, 40, 90, 48);
    AddWidget(widgets, "Edit", "Edit4", 120, 60, 100, 30);
    AddWidget(widgets, "EditMultiLine", "Memo5", 200, 70, 100, 60);
    AddWidget(widgets, "Drawing Area", "Area6", 280, 100, 60, 60);
    AddWidget(widgets, "RadioButton", "Radio7", 300, 120, 110, 48);
    AddWidget(widgets, "Label", "Label8", 320, 150, 68, 30);
    return widgets;
}

// A dialog with its keys: Ok the default button with mnemonic O, Cancel the
// cancel button, an insensitive Help button with mnemonic H, an edit field and
// a check box between them, and an insensitive edit field.
inline WidgetList KeysLayout() {
    WidgetList widgets;
    AddWidget(widgets, "Edit", "Name", 10, 10, 120, 30);
    AddWidget(widgets, "Edit", "Locked", 10, 50, 120, 30).Sensitive = false;
    AddWidget(widgets, "CheckBox", "Bold", 10, 90, 97, 16);
    Build& ok = AddWidget(widgets, "Button", "Ok", 200, 10, 80, 30);
    ok.Mnemonic = 'O';
    ok.Role = ButtonRole::Default;
    AddWidget(widgets, "Button", "Cancel", 200, 50, 80, 30).Role = ButtonRole::Cancel;
    Build& help = AddWidget(widgets, "Button", "Help", 200, 90, 80, 30);
    help.Mnemonic = 'H';
    help.Sensitive = false;
    Build& apply = AddWidget(widgets, "Button", "Apply", 200, 130, 80, 30);
    apply.Mnemonic = 'p';
    return widgets;
}

// Item lists with captions of their own: three of three items, hostile bytes
// for every output's quoting, an empty one, and a radio list of three items
// with two captions, whose last item shows the text alone.
inline WidgetList CaptionedLayout() {
    WidgetList widgets;
    AddWidget(widgets, "CheckBox", "Options", 10, 10, 120, 48);
    widgets[0].Items = {"Match case", "Whole word", "Wrap around"};
    AddWidget(widgets, "CheckBox", "Odd", 10, 90, 120, 48);
    widgets[1].Items = {"\xe9{\"q\"}$x[y]\\", "", "%s ! &amp;"};
    AddWidget(widgets, "RadioButton", "Direction", 200, 10, 110, 48);
    widgets[2].Items = {"Up", "Down"};
    return widgets;
}

} // namespace vorlentia
