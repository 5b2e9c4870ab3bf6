#pragma once
#include "FollowAnchors.h"
#include "model/Catalogue.h"
#include "model/Int16.h"
#include "model/Layout.h"
#include <string>
#include <vector>

namespace vorlentia {

// One control of the Test preview: its kind, its place and size in the form's
// client area, and its text.
struct PlannedControl {
    ClassId Kind = ClassId::Button;
    Int16 Left = 0;
    Int16 Top = 0;
    Int16 Width = 0;
    Int16 Height = 0;
    std::string Text;
    // An item of a check-box or radio-button widget: the preview places it and
    // leaves it the size of a new control.
    bool Item = false;
    // The numbered text the last item of a widget shows, as every item does,
    // before it gives way to the widget's text alone; empty for other controls.
    std::string NumberedText;
    // The widget's anchors, which each of its items follows on its own.
    Anchors Anchored;
    // The keys of the dialog, as the widget has them: an item takes its list's
    // sensitivity; the mnemonic is a place in the text, -1 for none.
    bool Sensitive = true;
    int Mnemonic = -1;
    ButtonRole Role = ButtonRole::None;
};

// The controls that Test makes for the layout, in the order it makes them: one
// per widget at its place and size, or one per item of a check-box or
// radio-button widget, each one line lower than the one before, the first one
// line below the widget's top, numbered after the widget's text but for the
// last. The preview realises them, and the written programs show them.
std::vector<PlannedControl> TestFormControls(const WidgetList& widgets, Int16 textHeight);

// Where each of them stands, in the same order, when the dialog laid out in
// `area` is shown at `size`.
std::vector<ControlBox> PlacesAtSize(const std::vector<PlannedControl>& controls, ParentSize area,
                                     ParentSize size);

// How many of them belong to the widget: one, or one per item of an item list.
std::size_t ControlCount(const Build& widget, Int16 textHeight);

} // namespace vorlentia
