#include "Editor.h"
#include "Render.h"
#include "SelectionPlaces.h"
#include <algorithm>

namespace vorlentia {

namespace {

// A resize drag follows the right button only while nothing else is held.
bool RightButtonAlone(ShiftState shift) {
    return shift == ShiftKey::Right;
}

} // namespace

Editor::Editor(Layout& layout, Canvas& canvas, const ClassListField& classList,
               TextField& textField, MessageBoxes& messages)
    : layout_(layout), canvas_(canvas), classList_(classList), textField_(textField),
      messages_(messages) {}

void Editor::Press(ShiftState shift, Int16 x, Int16 y) {
    history_.Close();
    pressed_ = true;
    pressEnded_ = false;
    pressX_ = x;
    pressY_ = y;
    handle_.reset();
    gesture_ = Gesture::None;
    band_.reset();
    if (StartHandleDrag(shift, x, y) || (showSelection_ && StartBuilderPress(shift, x, y)))
        return;
    const std::ptrdiff_t selected = SelectedIndex();
    std::vector<std::size_t> others = OtherPlaces();
    layout_.ClearSelection();
    Build* hit = WidgetAt(x, y);
    layout_.Select(hit ? *hit
                       : Create(Snapped(grid_, x), Snapped(grid_, y), selected, std::move(others)));
    if (RightButtonAlone(shift)) {
        resizing_ = true;
        lastX_ = x;
        lastY_ = y;
        rawWidth_ = layout_.SelectedWidget->Width;
        rawHeight_ = layout_.SelectedWidget->Height;
    }
}

// Only a shown selection of one widget has handles, and only the left button alone
// drags them.
bool Editor::StartHandleDrag(ShiftState shift, Int16 x, Int16 y) {
    if (!showSelection_ || layout_.SelectionCount() != 1 || shift != ShiftKey::Left)
        return false;
    handle_ = HandleAt(*layout_.SelectedWidget, x, y);
    handleStart_ = *layout_.SelectedWidget;
    handleX_ = x;
    handleY_ = y;
    return handle_.has_value();
}

// Strict on all four sides: a widget's left column and top row do not count
// as inside. The earliest widget in the list wins.
Build* Editor::WidgetAt(Int16 x, Int16 y) {
    for (std::size_t i = 0; i < layout_.Widgets.Count(); ++i) {
        Build& widget = layout_.Widgets[i];
        if (widget.Left < x && widget.Top < y && x < Add16(widget.Left, widget.Width) &&
            y < Add16(widget.Top, widget.Height))
            return &widget;
    }
    return nullptr;
}

Build& Editor::Create(Int16 x, Int16 y, std::ptrdiff_t selectedBefore,
                      std::vector<std::size_t> othersBefore) {
    Build& widget =
        layout_.Widgets.Append(NewBuild(x, y, textField_.Text(), classList_.SelectedClass()));
    const std::size_t index = layout_.Widgets.Count() - 1;
    Step step{index, {}, {widget}, selectedBefore, static_cast<std::ptrdiff_t>(index)};
    step.OthersBefore = std::move(othersBefore);
    step.Name = "Create";
    history_.Record(std::move(step));
    DrawWidget(canvas_, widget);
    layout_.CountCreation();
    textField_.SetText(NameProposal(classList_.Text(), layout_.WidgetCounter));
    Changed();
    return widget;
}

void Editor::Move(ShiftState shift, Int16 x, Int16 y) {
    if (band_ && shift.Has(ShiftKey::Left)) {
        band_->X2 = x;
        band_->Y2 = y;
        return;
    }
    if (handle_ && layout_.HasSelection() && shift == ShiftKey::Left) {
        HandleStep(*layout_.SelectedWidget, x, y);
        return;
    }
    if (!resizing_ || !layout_.HasSelection() || !RightButtonAlone(shift))
        return;
    Build& widget = *layout_.SelectedWidget;
    const Build before = widget;
    ResizeStep(widget, x, y);
    if (widget != before)
        RecordResize(before);
}

// The size follows the pointer's motion since the previous step; motion is
// ignored on an axis where that previous position lies at or before the corner.
void Editor::ResizeStep(Build& widget, Int16 x, Int16 y) {
    const Int16 dW = lastX_ > widget.Left ? Sub16(x, lastX_) : Int16{0};
    const Int16 dH = lastY_ > widget.Top ? Sub16(y, lastY_) : Int16{0};
    EraseWidget(canvas_, widget);
    if (grid_.Snap) {
        SnappedResizeStep(widget, dW, dH);
    } else {
        widget.Width = Add16(widget.Width, dW);
        widget.Height = Add16(widget.Height, dH);
    }
    DrawWidget(canvas_, widget);
    RedrawAll(canvas_, layout_.Widgets);
    lastX_ = x;
    lastY_ = y;
}

// The far edges land on the grid. A size changed by anything else since the last
// step (undo, the Properties window) is where the drag goes on from.
void Editor::SnappedResizeStep(Build& widget, Int16 dW, Int16 dH) {
    const auto follow = [this](Int16& raw, Int16& size, Int16 start, Int16 delta) {
        if (size != Sub16(Snapped(grid_, Add16(start, raw)), start))
            raw = size;
        raw = Add16(raw, delta);
        size = Sub16(Snapped(grid_, Add16(start, raw)), start);
    };
    follow(rawWidth_, widget.Width, widget.Left, dW);
    follow(rawHeight_, widget.Height, widget.Top, dH);
}

// The dragged sides follow the pointer's travel since the press, snapped, and never
// come closer than one pixel to the opposite sides, which stay put.
void Editor::HandleStep(Build& widget, Int16 x, Int16 y) {
    const Handle h = *handle_;
    const bool left = h == Handle::TopLeft || h == Handle::Left || h == Handle::BottomLeft;
    const bool right = h == Handle::TopRight || h == Handle::Right || h == Handle::BottomRight;
    const bool top = h == Handle::TopLeft || h == Handle::Top || h == Handle::TopRight;
    const bool bottom = h == Handle::BottomLeft || h == Handle::Bottom || h == Handle::BottomRight;
    const auto edge = [this](Int16 from, Int16 pointer, Int16 pressed) {
        return Snapped(grid_, Add16(from, Sub16(pointer, pressed)));
    };
    Build values = widget;
    const Build& start = handleStart_;
    const int startRight = start.Left + start.Width;
    const int startBottom = start.Top + start.Height;
    if (left) {
        values.Left = std::min<Int16>(edge(start.Left, x, handleX_), Wrap16(startRight - 1));
        values.Width = Wrap16(startRight - values.Left);
    } else if (right) {
        values.Width = std::max<Int16>(Sub16(edge(Wrap16(startRight), x, handleX_), start.Left), 1);
    }
    if (top) {
        values.Top = std::min<Int16>(edge(start.Top, y, handleY_), Wrap16(startBottom - 1));
        values.Height = Wrap16(startBottom - values.Top);
    } else if (bottom) {
        values.Height =
            std::max<Int16>(Sub16(edge(Wrap16(startBottom), y, handleY_), start.Top), 1);
    }
    if (values == widget)
        return;
    const Build before = widget;
    Repaint(widget, values);
    RecordResize(before);
}

// Erase, change, draw, and repair what the erase touched: as a resize step paints.
void Editor::Repaint(Build& widget, const Build& values) {
    EraseWidget(canvas_, widget);
    widget = values;
    DrawWidget(canvas_, widget);
    RedrawAll(canvas_, layout_.Widgets);
}

void Editor::Release(Int16 x, Int16 y) {
    history_.Close();
    pressed_ = false;
    RedrawAll(canvas_, layout_.Widgets);
    const bool handleDrag = handle_.has_value();
    handle_.reset();
    if (gesture_ != Gesture::None) {
        resizing_ = false;
        EndBuilderPress(x, y);
        return;
    }
    if (!layout_.HasSelection())
        return;
    if (resizing_ || pressEnded_ || handleDrag) {
        resizing_ = false;
        pressEnded_ = false;
        RedrawAll(canvas_, layout_.Widgets);
        return;
    }
    Build& widget = *layout_.SelectedWidget;
    const Build before = widget;
    EraseWidget(canvas_, widget);
    widget.Left = Snapped(grid_, x);
    widget.Top = Snapped(grid_, y);
    DrawWidget(canvas_, widget);
    if (RecordChange(before, "Move"))
        Changed();
}

std::ptrdiff_t Editor::SelectedIndex() const {
    return layout_.HasSelection() ? layout_.Widgets.IndexOf(layout_.SelectedWidget) : -1;
}

std::vector<std::size_t> Editor::OtherPlaces() const {
    if (layout_.SelectionCount() < 2)
        return {};
    const std::vector<std::size_t> inOrder = PlacesOf(layout_).InOrder;
    return {inOrder.begin() + 1, inOrder.end()};
}

// A change of the selected widget; none when it ends as it began.
bool Editor::RecordChange(const Build& before, std::string_view stepName) {
    if (*layout_.SelectedWidget == before)
        return false;
    const std::ptrdiff_t index = SelectedIndex();
    Step step{static_cast<std::size_t>(index), {before}, {*layout_.SelectedWidget}, index, index};
    step.OthersBefore = step.OthersAfter = OtherPlaces();
    step.Name = stepName;
    history_.Record(std::move(step));
    return true;
}

// A whole resize drag is one step: its first change opens it, later ones grow it.
void Editor::RecordResize(const Build& before) {
    const Build& widget = *layout_.SelectedWidget;
    if (history_.IsOpen()) {
        history_.Grow(widget);
    } else {
        const std::ptrdiff_t index = SelectedIndex();
        Step step{static_cast<std::size_t>(index), {before}, {widget}, index, index};
        step.OthersBefore = step.OthersAfter = OtherPlaces();
        step.Name = "Resize";
        history_.Open(std::move(step));
    }
    Changed();
}

} // namespace vorlentia
