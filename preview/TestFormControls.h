#pragma once
#include "model/Catalogue.h"
#include "model/Int16.h"
#include "model/Layout.h"
#include "preview/ItemSize.h"
#include <string>
#include <vector>

namespace vorlentia {

// One control of the Test preview: its kind, its place and size in the form's
// client area, and its text.
struct PlannedControl {
    ControlKind Kind = ControlKind::PushButton;
    Int16 Left = 0;
    Int16 Top = 0;
    Int16 Width = 0;
    Int16 Height = 0;
    std::string Text;
};

// The controls that Test makes for the layout, in the order it makes them: what
// the written programs must show.
std::vector<PlannedControl> TestFormControls(const WidgetList& widgets, Int16 textHeight);

// How many of them belong to the widget: one, or one per item of an item list.
std::size_t ControlCount(const Build& widget, Int16 textHeight);

} // namespace vorlentia
