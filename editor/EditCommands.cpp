#include "Editor.h"
#include "Render.h"
#include "model/Text.h"
#include <algorithm>
#include <vector>

namespace vorlentia {

namespace {

std::vector<Build> Copies(const WidgetList& widgets) {
    std::vector<Build> copies;
    copies.reserve(widgets.Count());
    for (const Build& widget : widgets.All())
        copies.push_back(widget);
    return copies;
}

} // namespace

// The width stays what the first text gave it.
void Editor::Rename() {
    history_.Close();
    if (!layout_.HasSelection()) {
        messages_.Warning("nothing selected");
        return;
    }
    EraseWidget(canvas_, *layout_.SelectedWidget);
    const Build before = *layout_.SelectedWidget;
    layout_.SelectedWidget->Text = Cut255(textField_.Text());
    const bool changed = RecordChange(before, "Rename");
    RedrawAll(canvas_, layout_.Widgets);
    if (changed)
        Changed();
}

void Editor::Delete() {
    history_.Close();
    if (layout_.HasSelection()) {
        RemoveSelected("Delete");
    } else {
        messages_.Warning("nothing selected");
    }
    layout_.ClearSelection();
}

// The canvas is blanked whatever the answer; a No keeps every widget, to show
// again at the next full redraw.
bool Editor::New() {
    history_.Close();
    const bool emptied = messages_.Confirm("Are you sure");
    if (emptied)
        ReplaceAll({});
    ClearCanvas(canvas_, layout_.Widgets);
    if (emptied)
        Changed();
    return emptied;
}

void Editor::Refresh() {
    history_.Close();
    RedrawAll(canvas_, layout_.Widgets);
}

void Editor::ReplaceAll(std::span<const Build> widgets) {
    if (!std::ranges::equal(layout_.Widgets.All(), widgets)) {
        Step step{
            0, Copies(layout_.Widgets), {widgets.begin(), widgets.end()}, SelectedIndex(), -1};
        step.OthersBefore = OtherPlaces();
        step.NewDocument = true;
        step.Name = "New";
        history_.Record(std::move(step));
        layout_.Widgets.Splice(0, layout_.Widgets.Count(), widgets);
    }
    layout_.ClearSelection();
}

void Editor::Undo() {
    EndPress();
    if (history_.Undo(layout_)) {
        RepaintAll();
        Changed();
    }
}

void Editor::Redo() {
    EndPress();
    if (history_.Redo(layout_)) {
        RepaintAll();
        Changed();
    }
}

// A resize drag may outlive its press: a release without a selection leaves it on.
void Editor::EndPress() {
    history_.Close();
    if (pressed_ || resizing_ || handle_) {
        pressed_ = false;
        resizing_ = false;
        handle_.reset();
        gesture_ = Gesture::None;
        band_.reset();
        pressEnded_ = true;
    }
}

std::string Editor::UndoText() const {
    const std::string_view name = history_.UndoName();
    return name.empty() ? "Undo" : "Undo " + std::string(name);
}

std::string Editor::RedoText() const {
    const std::string_view name = history_.RedoName();
    return name.empty() ? "Redo" : "Redo " + std::string(name);
}

void Editor::RepaintAll() {
    ClearAndRedrawAll(canvas_, layout_.Widgets);
}

// The history starts afresh: no undo may bring an older layout back under the file's name.
void Editor::Load(WidgetList widgets, Int16 counter) {
    EndPress();
    layout_.Widgets = std::move(widgets);
    layout_.ClearSelection();
    // Gives the loaded state a mark of its own, so a revision remembered from the earlier layout
    // does not match it.
    history_.Clear();
    layout_.WidgetCounter = counter;
    RepaintAll();
    textField_.SetText(NameProposal(classList_.Text(), layout_.WidgetCounter));
    Changed();
}

void Editor::Changed() {
    // Calling an empty std::function throws, so the test lets OnChange stay unset.
    if (OnChange)
        OnChange();
}

} // namespace vorlentia
