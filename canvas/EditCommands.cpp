/*
 * Commands that edit the selected widget or the whole layout, changing the model and repainting
 * the canvas from it. Those that alter the layout call Changed, which numbers the new state and
 * notifies OnChange; Refresh only repaints.
 */
#include "Editor.h"
#include "Render.h"
#include "model/Text.h"

namespace vorlentia {

// The width stays what the first text gave it.
void Editor::Rename() {
    if (!layout_.HasSelection) {
        messages_.Warning("nothing selected");
        return;
    }
    // Erased while the widget still holds its old text; the redraw then paints the whole list with
    // the new one.
    EraseWidget(canvas_, *layout_.SelectedWidget);
    layout_.SelectedWidget->Text = Cut255(textField_.Text());
    RedrawAll(canvas_, layout_.Widgets);
    Changed();
}

void Editor::Delete() {
    if (layout_.HasSelection) {
        EraseWidget(canvas_, *layout_.SelectedWidget);
        const auto index = layout_.Widgets.IndexOf(layout_.SelectedWidget);
        layout_.Widgets.RemoveAt(static_cast<std::size_t>(index));
        RedrawAll(canvas_, layout_.Widgets);
        Changed();
    } else {
        messages_.Warning("nothing selected");
    }
    layout_.ClearSelection();
}

// The canvas is blanked whatever the answer; a No keeps every widget, to show
// again at the next full redraw.
bool Editor::New() {
    const bool emptied = messages_.Confirm("Are you sure");
    if (emptied) {
        // The selection points into the list, so it goes before the widgets do.
        layout_.ClearSelection();
        layout_.Widgets.Clear();
    }
    ClearCanvas(canvas_, layout_.Widgets);
    if (emptied)
        Changed();
    return emptied;
}

void Editor::Refresh() {
    RedrawAll(canvas_, layout_.Widgets);
}

void Editor::Load(WidgetList widgets, Int16 counter) {
    layout_.ClearSelection();
    layout_.Widgets = std::move(widgets);
    // Set before the name proposal below, which reads it.
    layout_.WidgetCounter = counter;
    ClearCanvas(canvas_, layout_.Widgets);
    RedrawAll(canvas_, layout_.Widgets);
    textField_.SetText(NameProposal(classList_.Text(), layout_.WidgetCounter));
    Changed();
}

void Editor::Changed() {
    // Numbers come from lastRevision_, so 7 there makes both 8, and OnChange already sees the new
    // revision.
    revision_ = ++lastRevision_;
    if (OnChange)
        OnChange();
}

} // namespace vorlentia
