#include "Editor.h"
#include "Render.h"
#include <algorithm>
#include <vector>

namespace vorlentia {

namespace {

// Where the widget at `index` of `count` goes: the front is the end of the list,
// painted last.
std::size_t Destination(Editor::Order order, std::size_t index, std::size_t count) {
    switch (order) {
    case Editor::Order::ToFront:
        return count - 1;
    case Editor::Order::ToBack:
        return 0;
    case Editor::Order::Up:
        return std::min(index + 1, count - 1);
    case Editor::Order::Down:
        return index == 0 ? 0 : index - 1;
    }
    return index;
}

constexpr std::string_view StepName(Editor::Order order) {
    switch (order) {
    case Editor::Order::ToFront:
        return "Bring to Front";
    case Editor::Order::ToBack:
        return "Send to Back";
    case Editor::Order::Up:
        return "Move Up";
    case Editor::Order::Down:
        return "Move Down";
    }
    return {};
}

} // namespace

void Editor::Select(std::size_t index) {
    history_.Close();
    layout_.Select(layout_.Widgets[index]);
}

// One step over the entries between the old place and the new; painted as deleting
// the widget and creating it at its new place would paint.
void Editor::Reorder(Order order) {
    history_.Close();
    if (!layout_.HasSelection()) {
        messages_.Warning("nothing selected");
        return;
    }
    const auto from = static_cast<std::size_t>(SelectedIndex());
    const std::size_t to = Destination(order, from, layout_.Widgets.Count());
    if (from == to)
        return;
    const std::size_t first = std::min(from, to);
    const std::size_t last = std::max(from, to);
    std::vector<Build> before;
    before.reserve(last - first + 1);
    for (std::size_t i = first; i <= last; ++i)
        before.push_back(layout_.Widgets[i]);
    std::vector<Build> after = before;
    if (from < to)
        std::ranges::rotate(after, after.begin() + 1);
    else
        std::ranges::rotate(after, after.end() - 1);
    EraseWidget(canvas_, *layout_.SelectedWidget);
    layout_.Widgets.Splice(first, before.size(), after);
    Step step{first, std::move(before), std::move(after), static_cast<std::ptrdiff_t>(from),
              static_cast<std::ptrdiff_t>(to)};
    // Undone, the rest of a selection of several comes back too.
    step.OthersBefore = OtherPlaces();
    step.Name = StepName(order);
    history_.Record(std::move(step));
    layout_.Select(layout_.Widgets[to]);
    RedrawAll(canvas_, layout_.Widgets);
    Changed();
}

} // namespace vorlentia
