#include "Editor.h"
#include "Render.h"
#include "SelectionPlaces.h"

namespace vorlentia {

namespace {

constexpr Int16 PasteOffset = 8;

void Shift(std::vector<Build>& widgets, Int16 dx, Int16 dy) {
    for (Build& widget : widgets) {
        widget.Left = Add16(widget.Left, dx);
        widget.Top = Add16(widget.Top, dy);
    }
}

} // namespace

void Editor::Copy(Clipboard& clipboard) {
    history_.Close();
    if (!layout_.HasSelection()) {
        messages_.Warning("nothing selected");
        return;
    }
    copied_ = SelectedCopies();
    clipboard.PutWidgets(copied_);
}

// One step, named Cut, that removes the widgets as Delete does.
void Editor::Cut(Clipboard& clipboard) {
    history_.Close();
    if (!layout_.HasSelection()) {
        messages_.Warning("nothing selected");
        return;
    }
    copied_ = SelectedCopies();
    clipboard.PutWidgets(copied_);
    RemoveSelected("Cut");
}

// Widgets from another editor keep their places to one another, the first one's
// corner at the last press.
void Editor::Paste(Clipboard& clipboard) {
    history_.Close();
    std::vector<Build> widgets = clipboard.Widgets();
    if (widgets.empty())
        return;
    if (widgets == copied_)
        Shift(widgets, PasteOffset, PasteOffset);
    else
        Shift(widgets, Sub16(pressX_, widgets.front().Left), Sub16(pressY_, widgets.front().Top));
    AppendAll(std::move(widgets), "Paste");
}

void Editor::Duplicate() {
    history_.Close();
    if (!layout_.HasSelection()) {
        messages_.Warning("nothing selected");
        return;
    }
    std::vector<Build> widgets = SelectedCopies();
    Shift(widgets, PasteOffset, PasteOffset);
    AppendAll(std::move(widgets), "Duplicate");
}

// In list order, so that a paste keeps which one lies over which.
std::vector<Build> Editor::SelectedCopies() const {
    std::vector<Build> copies;
    for (std::size_t index : PlacesOf(layout_).Ascending)
        copies.push_back(layout_.Widgets[index]);
    return copies;
}

// Each named as a click would name a widget of its class, and counted as a creation;
// together they become the selection. A handle drag ends with the selection it was
// dragging. A copy of the default or cancel button is a plain button: the dialog
// has one of each.
void Editor::AppendAll(std::vector<Build> widgets, std::string_view stepName) {
    handle_.reset();
    const SelectionPlaces before = PlacesOf(layout_);
    const std::size_t index = layout_.Widgets.Count();
    layout_.ClearSelection();
    for (Build& widget : widgets) {
        widget.Text = NameProposal(ClassNameOf(widget.WidgetClass), layout_.WidgetCounter);
        widget.Role = ButtonRole::None;
        Build& added = layout_.Widgets.Append(std::make_unique<Build>(widget));
        DrawWidget(canvas_, added);
        layout_.AddToSelection(added);
        layout_.CountCreation();
    }
    Step step{index, {}, std::move(widgets), -1, static_cast<std::ptrdiff_t>(index)};
    if (!before.InOrder.empty()) {
        step.SelectedBefore = static_cast<std::ptrdiff_t>(before.InOrder.front());
        step.OthersBefore.assign(before.InOrder.begin() + 1, before.InOrder.end());
    }
    for (std::size_t i = index + 1; i < layout_.Widgets.Count(); ++i)
        step.OthersAfter.push_back(i);
    step.Name = stepName;
    history_.Record(std::move(step));
    textField_.SetText(NameProposal(classList_.Text(), layout_.WidgetCounter));
    Changed();
}

} // namespace vorlentia
