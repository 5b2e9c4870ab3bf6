/*
 * Applies property edits to the selected widgets and records each as one history step. Every
 * setter but SetRole hands a small change to ChangeSelected, which runs it on copies, keeps those
 * that differ, repaints and records. A change can therefore leave a widget as it is to keep it out
 * of the step. SetRole builds its step itself, since it may also alter widgets outside the
 * selection, and it paints nothing.
 */
#include "Editor.h"
#include "SelectionPlaces.h"
#include "model/Text.h"
#include <algorithm>
#include <vector>

namespace vorlentia {

void Editor::SetProperty(Property property, Int16 value) {
    const bool move = property == Property::Left || property == Property::Top;
    ChangeSelected(move ? "Move" : "Resize", [property, value](std::size_t, Build& widget) {
        switch (property) {
        case Property::Left:
            widget.Left = value;
            break;
        case Property::Top:
            widget.Top = value;
            break;
        case Property::Width:
            widget.Width = value;
            break;
        case Property::Height:
            widget.Height = value;
            break;
        }
    });
}

// The rule of "change name": the width stays what the first text gave it.
void Editor::SetText(std::string_view text) {
    ChangeSelected("Rename",
                   [text = Cut255(text)](std::size_t, Build& widget) { widget.Text = text; });
}

void Editor::SetAnchor(Side side, bool anchored) {
    // Indexed by the value of side, so the order here must follow the enumerators of Side.
    constexpr bool Anchors::*Sides[] = {&Anchors::Left, &Anchors::Top, &Anchors::Right,
                                        &Anchors::Bottom};
    ChangeSelected("Anchors",
                   [member = Sides[static_cast<std::size_t>(side)],
                    anchored](std::size_t, Build& widget) { widget.Anchored.*member = anchored; });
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
        // A last line without a newline has end equal to the size, so end + 1 is capped. The text
        // "a\n\nb" gives "a", an empty caption and "b", while "a\n" gives only "a".
        lines.remove_prefix(std::min(end + 1, lines.size()));
    }
    return captions;
}

} // namespace

void Editor::SetItems(std::string_view lines) {
    ChangeSelected("Captions", [captions = CaptionLines(lines)](std::size_t, Build& widget) {
        if (IsItemList(widget))
            widget.Items = captions;
    });
}

void Editor::SetSensitive(bool sensitive) {
    ChangeSelected("Sensitive",
                   [sensitive](std::size_t, Build& widget) { widget.Sensitive = sensitive; });
}

void Editor::SetMnemonic(char mnemonic) {
    if (mnemonic != 0 && !IsMnemonicCharacter(mnemonic)) {
        // ChangeSelected closes the history before anything else, so a refused character does the
        // same here.
        history_.Close();
        return;
    }
    ChangeSelected("Mnemonic", [mnemonic](std::size_t, Build& widget) {
        if (widget.WidgetClass == ClassId::Button)
            widget.Mnemonic = mnemonic;
    });
}

// The first selected button takes the role, and the button that had it loses it,
// in one step.
void Editor::SetRole(ButtonRole role) {
    history_.Close();
    // Only the first selected widget counts: when it is no button, nothing happens even if a
    // button follows it.
    if (!layout_.HasSelection() || layout_.SelectedWidget->WidgetClass != ClassId::Button ||
        layout_.SelectedWidget->Role == role)
        return;
    const SelectionPlaces places = PlacesOf(layout_);
    const std::size_t selected = places.InOrder.front();
    Step step;
    for (std::size_t i = 0; i < layout_.Widgets.Count(); ++i) {
        const Build& widget = layout_.Widgets[i];
        // With button 3 selected and button 0 holding the role, the step takes both: 0 goes to
        // None and 3 gets the role. Setting None takes just the selected one, as otherwise every
        // widget without a role would join the step.
        if (i != selected && (role == ButtonRole::None || widget.Role != role))
            continue;
        step.Positions.push_back(i);
        step.Before.push_back(widget);
        step.After.push_back(widget);
        step.After.back().Role = i == selected ? role : ButtonRole::None;
    }
    for (std::size_t i = 0; i < step.Positions.size(); ++i)
        layout_.Widgets[step.Positions[i]].Role = step.After[i].Role;
    SetSelection(step, places);
    step.Name = "Role";
    history_.Record(std::move(step));
    Changed();
}

} // namespace vorlentia
