#include "Editor.h"
#include "model/Text.h"
#include <algorithm>
#include <vector>

namespace vorlentia {

void Editor::SetProperty(Property property, Int16 value) {
    history_.Close();
    if (!layout_.HasSelection)
        return;
    Build& widget = *layout_.SelectedWidget;
    Build values = widget;
    const bool move = property == Property::Left || property == Property::Top;
    switch (property) {
    case Property::Left:
        values.Left = value;
        break;
    case Property::Top:
        values.Top = value;
        break;
    case Property::Width:
        values.Width = value;
        break;
    case Property::Height:
        values.Height = value;
        break;
    }
    if (values == widget)
        return;
    const Build before = widget;
    Repaint(widget, values);
    RecordChange(before, move ? "Move" : "Resize");
    Changed();
}

// The rule of "change name": the width stays what the first text gave it.
void Editor::SetText(std::string_view text) {
    history_.Close();
    if (!layout_.HasSelection)
        return;
    Build& widget = *layout_.SelectedWidget;
    Build values = widget;
    values.Text = Cut255(text);
    if (values == widget)
        return;
    const Build before = widget;
    Repaint(widget, values);
    RecordChange(before, "Rename");
    Changed();
}

namespace {

std::vector<std::string> CaptionLines(std::string_view lines) {
    std::vector<std::string> captions;
    while (!lines.empty() && captions.size() < MaxItemCaptions) {
        const std::size_t end = std::min(lines.find('\n'), lines.size());
        std::string_view line = lines.substr(0, end);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        captions.push_back(Cut255(line));
        lines.remove_prefix(std::min(end + 1, lines.size()));
    }
    return captions;
}

} // namespace

void Editor::ChangeSelected(const Build& values, std::string_view stepName) {
    Build& widget = *layout_.SelectedWidget;
    if (values == widget)
        return;
    const Build before = widget;
    Repaint(widget, values);
    RecordChange(before, stepName);
    Changed();
}

void Editor::SetItems(std::string_view lines) {
    history_.Close();
    if (!layout_.HasSelection || !IsItemList(*layout_.SelectedWidget))
        return;
    Build values = *layout_.SelectedWidget;
    values.Items = CaptionLines(lines);
    ChangeSelected(values, "Captions");
}

void Editor::SetSensitive(bool sensitive) {
    history_.Close();
    if (!layout_.HasSelection)
        return;
    Build values = *layout_.SelectedWidget;
    values.Sensitive = sensitive;
    ChangeSelected(values, "Sensitive");
}

void Editor::SetMnemonic(char mnemonic) {
    history_.Close();
    if (!layout_.HasSelection || layout_.SelectedWidget->WidgetClass != ClassId::Button ||
        (mnemonic != 0 && !IsMnemonicCharacter(mnemonic)))
        return;
    Build values = *layout_.SelectedWidget;
    values.Mnemonic = mnemonic;
    ChangeSelected(values, "Mnemonic");
}

// The step covers the list from the role's old holder to the selected widget.
void Editor::SetRole(ButtonRole role) {
    history_.Close();
    if (!layout_.HasSelection || layout_.SelectedWidget->WidgetClass != ClassId::Button ||
        layout_.SelectedWidget->Role == role)
        return;
    const auto selected = static_cast<std::size_t>(SelectedIndex());
    std::size_t first = selected, last = selected;
    for (std::size_t i = 0; i < layout_.Widgets.Count(); ++i)
        if (role != ButtonRole::None && i != selected && layout_.Widgets[i].Role == role) {
            first = std::min(first, i);
            last = std::max(last, i);
        }
    Step step{first, {}, {}, SelectedIndex(), SelectedIndex()};
    for (std::size_t i = first; i <= last; ++i) {
        const Build& widget = layout_.Widgets[i];
        step.Before.push_back(widget);
        step.After.push_back(widget);
        if (i == selected)
            step.After.back().Role = role;
        else if (widget.Role == role)
            step.After.back().Role = ButtonRole::None;
    }
    step.Name = "Role";
    for (std::size_t i = first; i <= last; ++i)
        layout_.Widgets[i].Role = step.After[i - first].Role;
    history_.Record(std::move(step));
    Changed();
}

} // namespace vorlentia
