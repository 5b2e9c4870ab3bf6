#include "Editor.h"
#include "SelectionPlaces.h"
#include <algorithm>
#include <numeric>
#include <unordered_map>
#include <vector>

namespace vorlentia {

namespace {

int RightOf(const Build& widget) {
    return widget.Left + widget.Width;
}

int BottomOf(const Build& widget) {
    return widget.Top + widget.Height;
}

// A size nudged within 16 bits, shrinking no further than 1 pixel (or what it was, when less).
Int16 Grown(Int16 size, Int16 delta) {
    return static_cast<Int16>(std::clamp(size + delta, std::min<int>(size, 1), 32767));
}

} // namespace

// The first widget stays, the others follow it.
void Editor::Arrange(std::string_view stepName,
                     const std::function<void(const Build& first, Build&)>& change) {
    history_.Close();
    if (!CanAlign())
        return;
    const Build first = *layout_.SelectedWidget;
    ChangeSelected(stepName, [&](std::size_t, Build& widget) { change(first, widget); });
}

void Editor::AlignLeft() {
    Arrange("Align", [](const Build& first, Build& w) { w.Left = first.Left; });
}

void Editor::AlignRight() {
    Arrange("Align",
            [](const Build& first, Build& w) { w.Left = Wrap16(RightOf(first) - w.Width); });
}

void Editor::AlignTop() {
    Arrange("Align", [](const Build& first, Build& w) { w.Top = first.Top; });
}

void Editor::AlignBottom() {
    Arrange("Align",
            [](const Build& first, Build& w) { w.Top = Wrap16(BottomOf(first) - w.Height); });
}

// Centres are halved downwards, as the handles' middles are.
void Editor::AlignHorizontalCentres() {
    Arrange("Align", [](const Build& first, Build& w) {
        w.Left = Wrap16(first.Left + first.Width / 2 - w.Width / 2);
    });
}

void Editor::AlignVerticalCentres() {
    Arrange("Align", [](const Build& first, Build& w) {
        w.Top = Wrap16(first.Top + first.Height / 2 - w.Height / 2);
    });
}

void Editor::SameWidth() {
    Arrange("Same Size", [](const Build& first, Build& w) { w.Width = first.Width; });
}

void Editor::SameHeight() {
    Arrange("Same Size", [](const Build& first, Build& w) { w.Height = first.Height; });
}

void Editor::SameSize() {
    Arrange("Same Size", [](const Build& first, Build& w) {
        w.Width = first.Width;
        w.Height = first.Height;
    });
}

void Editor::DistributeHorizontally() {
    Distribute(true);
}

void Editor::DistributeVertically() {
    Distribute(false);
}

// In the order of their near edges (list order among equals), the widgets get the
// free room between the first one's near edge and the last one's far edge in equal
// gaps; each widget's share of the room is rounded down, so the later gaps take the rest.
void Editor::Distribute(bool horizontally) {
    history_.Close();
    if (!CanDistribute())
        return;
    std::vector<std::size_t> order = PlacesOf(layout_).Ascending;
    const auto start = [&](std::size_t i) -> int {
        const Build& w = layout_.Widgets[i];
        return horizontally ? w.Left : w.Top;
    };
    const auto size = [&](std::size_t i) -> int {
        const Build& w = layout_.Widgets[i];
        return horizontally ? w.Width : w.Height;
    };
    std::ranges::stable_sort(order, {}, start);
    const long long sizes =
        std::accumulate(order.begin(), order.end(), 0LL,
                        [&](long long sum, std::size_t i) { return sum + size(i); });
    const long long from = start(order.front());
    const long long room = start(order.back()) + size(order.back()) - from - sizes;
    const long long gaps = static_cast<long long>(order.size()) - 1;
    std::unordered_map<std::size_t, Int16> places;
    long long before = 0;
    for (std::size_t k = 0; k < order.size(); ++k) {
        const long long share = room * static_cast<long long>(k) / gaps;
        places[order[k]] = Wrap16(static_cast<int>(from + before + share));
        before += size(order[k]);
    }
    ChangeSelected("Distribute", [&](std::size_t index, Build& widget) {
        (horizontally ? widget.Left : widget.Top) = places.at(index);
    });
}

void Editor::Nudge(Int16 dx, Int16 dy) {
    ChangeSelected("Move", [dx, dy](std::size_t, Build& widget) {
        widget.Left = Add16(widget.Left, dx);
        widget.Top = Add16(widget.Top, dy);
    });
}

void Editor::NudgeSize(Int16 dw, Int16 dh) {
    ChangeSelected("Resize", [dw, dh](std::size_t, Build& widget) {
        widget.Width = Grown(widget.Width, dw);
        widget.Height = Grown(widget.Height, dh);
    });
}

} // namespace vorlentia
