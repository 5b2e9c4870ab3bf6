#include "Editor.h"
#include "Render.h"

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
    const std::ptrdiff_t selected = SelectedIndex();
    layout_.ClearSelection();
    Build* hit = WidgetAt(x, y);
    layout_.Select(hit ? *hit : Create(x, y, selected));
    if (RightButtonAlone(shift)) {
        resizing_ = true;
        lastX_ = x;
        lastY_ = y;
    }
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

Build& Editor::Create(Int16 x, Int16 y, std::ptrdiff_t selectedBefore) {
    Build& widget = layout_.Widgets.Append(
        NewBuild(x, y, textField_.Text(), classList_.Text(), classList_.SelectedControlClass()));
    const std::size_t index = layout_.Widgets.Count() - 1;
    history_.Record({index, {}, {widget}, selectedBefore, static_cast<std::ptrdiff_t>(index)});
    DrawWidget(canvas_, widget);
    layout_.CountCreation();
    textField_.SetText(NameProposal(classList_.Text(), layout_.WidgetCounter));
    Changed();
    return widget;
}

void Editor::Move(ShiftState shift, Int16 x, Int16 y) {
    if (!resizing_ || !layout_.HasSelection || !RightButtonAlone(shift))
        return;
    Build& widget = *layout_.SelectedWidget;
    const Int16 width = widget.Width;
    const Int16 height = widget.Height;
    ResizeStep(widget, x, y);
    if (widget.Width != width || widget.Height != height) {
        RecordResize(widget, width, height);
        Changed();
    }
}

// The size follows the pointer's motion since the previous step; motion is
// ignored on an axis where that previous position lies at or before the corner.
void Editor::ResizeStep(Build& widget, Int16 x, Int16 y) {
    const Int16 dW = lastX_ > widget.Left ? Sub16(x, lastX_) : Int16{0};
    const Int16 dH = lastY_ > widget.Top ? Sub16(y, lastY_) : Int16{0};
    EraseWidget(canvas_, widget);
    widget.Width = Add16(widget.Width, dW);
    widget.Height = Add16(widget.Height, dH);
    DrawWidget(canvas_, widget);
    RedrawAll(canvas_, layout_.Widgets);
    lastX_ = x;
    lastY_ = y;
}

void Editor::Release(Int16 x, Int16 y) {
    history_.Close();
    pressed_ = false;
    RedrawAll(canvas_, layout_.Widgets);
    if (!layout_.HasSelection)
        return;
    if (resizing_ || pressEnded_) {
        resizing_ = false;
        pressEnded_ = false;
        RedrawAll(canvas_, layout_.Widgets);
        return;
    }
    Build& widget = *layout_.SelectedWidget;
    const Build before = widget;
    EraseWidget(canvas_, widget);
    widget.Left = x;
    widget.Top = y;
    DrawWidget(canvas_, widget);
    if (RecordChange(before))
        Changed();
}

std::ptrdiff_t Editor::SelectedIndex() const {
    return layout_.HasSelection ? layout_.Widgets.IndexOf(layout_.SelectedWidget) : -1;
}

// A change of the selected widget; none when it ends as it began.
bool Editor::RecordChange(const Build& before) {
    if (*layout_.SelectedWidget == before)
        return false;
    const std::ptrdiff_t index = SelectedIndex();
    history_.Record(
        {static_cast<std::size_t>(index), {before}, {*layout_.SelectedWidget}, index, index});
    return true;
}

// A whole resize drag is one step: its first change opens it, later ones grow it.
void Editor::RecordResize(const Build& widget, Int16 width, Int16 height) {
    if (history_.IsOpen()) {
        history_.Grow(widget);
        return;
    }
    Build before = widget;
    before.Width = width;
    before.Height = height;
    const std::ptrdiff_t index = SelectedIndex();
    history_.Open({static_cast<std::size_t>(index), {std::move(before)}, {widget}, index, index});
}

} // namespace vorlentia
