#include "Editor.h"
#include "Render.h"

namespace vorlentia {

namespace {

constexpr Int16 PasteOffset = 8;

Build Offset(Build widget) {
    widget.Left = Add16(widget.Left, PasteOffset);
    widget.Top = Add16(widget.Top, PasteOffset);
    return widget;
}

} // namespace

void Editor::Copy(Clipboard& clipboard) {
    history_.Close();
    if (!layout_.HasSelection()) {
        messages_.Warning("nothing selected");
        return;
    }
    copied_ = *layout_.SelectedWidget;
    clipboard.PutWidget(*copied_);
}

// One step, named Cut, that removes the widget as Delete does.
void Editor::Cut(Clipboard& clipboard) {
    history_.Close();
    if (!layout_.HasSelection()) {
        messages_.Warning("nothing selected");
        return;
    }
    copied_ = *layout_.SelectedWidget;
    clipboard.PutWidget(*copied_);
    EraseWidget(canvas_, *layout_.SelectedWidget);
    const auto index = layout_.Widgets.IndexOf(layout_.SelectedWidget);
    Step step{static_cast<std::size_t>(index), {*layout_.SelectedWidget}, {}, index, -1};
    step.Name = "Cut";
    history_.Record(std::move(step));
    layout_.Widgets.RemoveAt(static_cast<std::size_t>(index));
    layout_.ClearSelection();
    RedrawAll(canvas_, layout_.Widgets);
    Changed();
}

void Editor::Paste(Clipboard& clipboard) {
    history_.Close();
    std::optional<Build> widget = clipboard.Widget();
    if (!widget)
        return;
    if (widget == copied_) {
        Append(Offset(*widget), "Paste");
        return;
    }
    widget->Left = pressX_;
    widget->Top = pressY_;
    Append(*widget, "Paste");
}

void Editor::Duplicate() {
    history_.Close();
    if (!layout_.HasSelection()) {
        messages_.Warning("nothing selected");
        return;
    }
    Append(Offset(*layout_.SelectedWidget), "Duplicate");
}

// Named as a click would name a widget of its class, and counted as a creation. A
// handle drag ends with the selection it was dragging.
void Editor::Append(Build widget, std::string_view stepName) {
    handle_.reset();
    widget.Text = NameProposal(ClassNameOf(widget.WidgetClass), layout_.WidgetCounter);
    const std::ptrdiff_t selectedBefore = SelectedIndex();
    Build& added = layout_.Widgets.Append(std::make_unique<Build>(std::move(widget)));
    const std::size_t index = layout_.Widgets.Count() - 1;
    Step step{index, {}, {added}, selectedBefore, static_cast<std::ptrdiff_t>(index)};
    step.Name = stepName;
    history_.Record(std::move(step));
    DrawWidget(canvas_, added);
    layout_.Select(added);
    layout_.CountCreation();
    textField_.SetText(NameProposal(classList_.Text(), layout_.WidgetCounter));
    Changed();
}

} // namespace vorlentia
