#pragma once
#include "model/Layout.h"
#include "support/TestWidgets.h"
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

} // namespace vorlentia
