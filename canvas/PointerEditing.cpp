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
    layout_.ClearSelection();
    Build* hit = WidgetAt(x, y);
    layout_.Select(hit ? *hit : Create(x, y));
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

Build& Editor::Create(Int16 x, Int16 y) {
    Build& widget = layout_.Widgets.Append(
        NewBuild(x, y, textField_.Text(), classList_.Text(), classList_.SelectedControlClass()));
    DrawWidget(canvas_, widget);
    layout_.CountCreation();
    textField_.SetText(NameProposal(classList_.Text(), layout_.WidgetCounter));
    Changed();
    return widget;
}

void Editor::Move(ShiftState shift, Int16 x, Int16 y) {
    if (resizing_ && layout_.HasSelection && RightButtonAlone(shift))
        ResizeStep(*layout_.SelectedWidget, x, y);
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
    if (dW != 0 || dH != 0)
        Changed();
}

void Editor::Release(Int16 x, Int16 y) {
    RedrawAll(canvas_, layout_.Widgets);
    if (!layout_.HasSelection)
        return;
    if (resizing_) {
        resizing_ = false;
        RedrawAll(canvas_, layout_.Widgets);
        return;
    }
    Build& widget = *layout_.SelectedWidget;
    const bool moved = widget.Left != x || widget.Top != y;
    EraseWidget(canvas_, widget);
    widget.Left = x;
    widget.Top = y;
    DrawWidget(canvas_, widget);
    if (moved)
        Changed();
}

} // namespace vorlentia
