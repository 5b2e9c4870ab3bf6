#include "Editor.h"
#include "Render.h"
#include "SelectionPlaces.h"
#include <algorithm>
#include <utility>

namespace vorlentia {

namespace {

// The left button with Ctrl, and no other button.
bool CtrlLeft(ShiftState shift) {
    return shift.Has(ShiftKey::Left) && shift.Has(ShiftKey::Ctrl) && !shift.Has(ShiftKey::Right) &&
           !shift.Has(ShiftKey::Middle);
}

// The outline's pixels are those a widget covers: a size below 1 covers one column or row.
bool Touches(const Build& widget, const Editor::Band& band) {
    const auto overlap = [](int start, int size, int a, int b) {
        const int end = start + std::max(size, 1) - 1;
        return start <= std::max(a, b) && std::min(a, b) <= end;
    };
    return overlap(widget.Left, widget.Width, band.X1, band.X2) &&
           overlap(widget.Top, widget.Height, band.Y1, band.Y2);
}

} // namespace

// Every widget once, in list order: no search of the selection per widget, so a
// large layout is selected in one pass.
void Editor::SelectAll() {
    history_.Close();
    layout_.ClearSelection();
    if (layout_.Widgets.Count() == 0)
        return;
    layout_.Select(layout_.Widgets[0]);
    layout_.AlsoSelected.reserve(layout_.Widgets.Count() - 1);
    for (std::size_t i = 1; i < layout_.Widgets.Count(); ++i)
        layout_.AlsoSelected.push_back(&layout_.Widgets[i]);
}

bool Editor::StartBuilderPress(ShiftState shift, Int16 x, Int16 y) {
    Build* hit = WidgetAt(x, y);
    if (CtrlLeft(shift)) {
        if (!hit) {
            gesture_ = Gesture::Band;
            band_ = Band{x, y, x, y};
        } else {
            gesture_ = Gesture::Toggle;
            layout_.IsSelected(*hit) ? layout_.RemoveFromSelection(*hit)
                                     : layout_.AddToSelection(*hit);
        }
        return true;
    }
    // The second press of a quick second click counts as a click.
    const bool leftAlone = shift == ShiftKey::Left || shift == (ShiftKey::Left | ShiftKey::Double);
    if (!leftAlone || layout_.SelectionCount() < 2 || !hit || !layout_.IsSelected(*hit))
        return false;
    gesture_ = Gesture::Group;
    groupHit_ = hit;
    return true;
}

// The first selected widget's corner lands on the grid; the others keep their
// places to it.
void Editor::EndBuilderPress(Int16 x, Int16 y) {
    const Gesture gesture = std::exchange(gesture_, Gesture::None);
    const std::optional<Band> band = std::exchange(band_, std::nullopt);
    if (gesture == Gesture::Band) {
        for (std::size_t i = 0; i < layout_.Widgets.Count(); ++i)
            if (Touches(layout_.Widgets[i], {band->X1, band->Y1, x, y}))
                layout_.AddToSelection(layout_.Widgets[i]);
        return;
    }
    if (gesture != Gesture::Group || !layout_.IsSelected(*groupHit_))
        return;
    if (x == pressX_ && y == pressY_) {
        layout_.Select(*groupHit_);
        return;
    }
    const Build& first = *layout_.SelectedWidget;
    const Int16 dx = Sub16(Snapped(grid_, Add16(first.Left, Sub16(x, pressX_))), first.Left);
    const Int16 dy = Sub16(Snapped(grid_, Add16(first.Top, Sub16(y, pressY_))), first.Top);
    ChangeSelected("Move", [dx, dy](std::size_t, Build& widget) {
        widget.Left = Add16(widget.Left, dx);
        widget.Top = Add16(widget.Top, dy);
    });
}

// Every selected widget that the change alters: erased, changed and drawn, then every
// widget again, as one step.
void Editor::ChangeSelected(std::string_view stepName,
                            const std::function<void(std::size_t, Build&)>& change) {
    history_.Close();
    if (!layout_.HasSelection())
        return;
    const SelectionPlaces places = PlacesOf(layout_);
    Step step;
    for (std::size_t index : places.Ascending) {
        Build values = layout_.Widgets[index];
        change(index, values);
        if (values == layout_.Widgets[index])
            continue;
        step.Positions.push_back(index);
        step.Before.push_back(layout_.Widgets[index]);
        step.After.push_back(std::move(values));
    }
    if (step.Positions.empty())
        return;
    for (std::size_t index : step.Positions)
        EraseWidget(canvas_, layout_.Widgets[index]);
    for (std::size_t i = 0; i < step.Positions.size(); ++i) {
        Build& widget = layout_.Widgets[step.Positions[i]];
        widget = step.After[i];
        DrawWidget(canvas_, widget);
    }
    RedrawAll(canvas_, layout_.Widgets);
    SetSelection(step, places);
    step.Name = stepName;
    history_.Record(std::move(step));
    Changed();
}

void Editor::RemoveSelected(std::string_view stepName) {
    const SelectionPlaces places = PlacesOf(layout_);
    Step step;
    for (std::size_t index : places.Ascending) {
        EraseWidget(canvas_, layout_.Widgets[index]);
        step.Before.push_back(layout_.Widgets[index]);
    }
    SetSelection(step, places);
    step.SelectedAfter = -1;
    step.OthersAfter.clear();
    step.Positions = places.Ascending;
    step.Name = stepName;
    history_.Record(std::move(step));
    layout_.Widgets.EraseAt(places.Ascending);
    layout_.ClearSelection();
    RedrawAll(canvas_, layout_.Widgets);
    Changed();
}

} // namespace vorlentia
