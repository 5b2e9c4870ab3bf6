#pragma once
#include "model/Layout.h"
#include "support/TestWidgets.h"

namespace vorlentia {

// Layouts of the 420 x 218 area with every control inside it and of positive
// size, anchored in every way, some of odd sizes at odd places, centred ones
// among them; item lists at the text height of 16.
inline WidgetList AnchoredForm() {
    WidgetList form;
    AddWidget(form, "Label", "Name:", 10, 10, 50, 20);
    AddWidget(form, "Edit", "", 70, 10, 340, 20).Anchored = {true, true, true, false};
    AddWidget(form, "EditMultiLine", "notes", 10, 40, 400, 110).Anchored = {true, true, true, true};
    AddWidget(form, "Button", "Ok", 250, 180, 76, 30).Anchored = {false, false, true, true};
    AddWidget(form, "Button", "Cancel", 334, 180, 76, 30).Anchored = {false, false, true, true};
    AddWidget(form, "CheckBox", "Keep", 10, 150, 100, 32).Anchored = {true, false, false, true};
    return form;
}

inline WidgetList CentredControls() {
    const Anchors none{false, false, false, false};
    WidgetList centred;
    AddWidget(centred, "Button", "odd", 171, 93, 77, 31).Anchored = none;
    AddWidget(centred, "Drawing Area", "", 3, 5, 41, 23).Anchored = none;
    AddWidget(centred, "Label", "top right", 301, 7, 113, 15).Anchored = {false, true, true, false};
    AddWidget(centred, "ListBox", "", 13, 60, 101, 99).Anchored = {false, true, false, true};
    AddWidget(centred, "RadioButton", "R", 260, 120, 80, 48).Anchored = none;
    AddWidget(centred, "Edit", "kept", 150, 190, 99, 21);
    return centred;
}

struct AnchoredLayout {
    const char* Name;
    WidgetList (*Make)();
};

inline constexpr AnchoredLayout AnchoredLayouts[] = {{"form", AnchoredForm},
                                                     {"centred", CentredControls}};

} // namespace vorlentia
