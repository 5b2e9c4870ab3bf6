#include "Editor.h"
#include "model/Text.h"

namespace vorlentia {

void Editor::SetProperty(Property property, Int16 value) {
    history_.Close();
    if (!layout_.HasSelection())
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
    if (!layout_.HasSelection())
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

} // namespace vorlentia
