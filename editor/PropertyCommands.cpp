#include "Editor.h"
#include "model/Text.h"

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
    constexpr bool Anchors::*Sides[] = {&Anchors::Left, &Anchors::Top, &Anchors::Right,
                                        &Anchors::Bottom};
    ChangeSelected("Anchors",
                   [member = Sides[static_cast<std::size_t>(side)],
                    anchored](std::size_t, Build& widget) { widget.Anchored.*member = anchored; });
}

} // namespace vorlentia
