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

void Editor::SetItems(std::string_view lines) {
    history_.Close();
    if (!layout_.HasSelection || !IsItemList(*layout_.SelectedWidget))
        return;
    Build& widget = *layout_.SelectedWidget;
    Build values = widget;
    values.Items = CaptionLines(lines);
    if (values == widget)
        return;
    const Build before = widget;
    Repaint(widget, values);
    RecordChange(before, "Captions");
    Changed();
}

} // namespace vorlentia
