/*
 * Keeps the widgets in one ordered list and the selection as bare pointers to its records. The
 * list holds each record through its own heap pointer, so inserting or erasing entries leaves the
 * addresses of the remaining records unchanged and selection pointers to them valid. The list does
 * not know the selection, so whoever erases records has to take them out of it first.
 */
#include "Layout.h"
#include "Text.h"
#include <algorithm>

namespace vorlentia {

Build& WidgetList::Append(std::unique_ptr<Build> widget) {
    items_.push_back(std::move(widget));
    return *items_.back();
}

std::ptrdiff_t WidgetList::IndexOf(const Build* widget) const {
    auto found = std::ranges::find(items_, widget, &std::unique_ptr<Build>::get);
    return found == items_.end() ? -1 : found - items_.begin();
}

// Entries that stay are overwritten in place, so an edit of one record costs no allocation.
void WidgetList::Splice(std::size_t index, std::size_t count, std::span<const Build> widgets) {
    const auto at = items_.begin() + static_cast<std::ptrdiff_t>(index);
    // The replaced range must lie within the list. Replacing 3 entries by 1 overwrites one and
    // erases two; 1 by 3 overwrites one and inserts two. A pointer to an overwritten record then
    // sees the new content.
    const std::size_t kept = std::min(count, widgets.size());
    for (std::size_t i = 0; i < kept; ++i)
        *at[static_cast<std::ptrdiff_t>(i)] = widgets[i];
    const auto rest = at + static_cast<std::ptrdiff_t>(kept);
    if (count > kept) {
        items_.erase(rest, rest + static_cast<std::ptrdiff_t>(count - kept));
        return;
    }
    std::vector<std::unique_ptr<Build>> added;
    added.reserve(widgets.size() - kept);
    for (const Build& widget : widgets.subspan(kept))
        added.push_back(std::make_unique<Build>(widget));
    items_.insert(rest, std::make_move_iterator(added.begin()),
                  std::make_move_iterator(added.end()));
}

void WidgetList::EraseAt(std::span<const std::size_t> positions) {
    std::size_t next = 0;
    std::size_t index = 0;
    std::erase_if(items_, [&](const auto&) {
        // next moves on only at a match, so a repeated or out-of-order position would never match
        // and would block those after it.
        const bool gone = next < positions.size() && positions[next] == index++;
        next += gone ? 1 : 0;
        return gone;
    });
}

void WidgetList::InsertAt(std::span<const std::size_t> positions, std::span<const Build> widgets) {
    std::vector<std::unique_ptr<Build>> merged;
    merged.reserve(items_.size() + widgets.size());
    auto old = items_.begin();
    for (std::size_t i = 0; i < positions.size(); ++i) {
        // merged.size() is the place the next entry gets: A B C with X and Y at 1 and 3 becomes A
        // X B Y C. Once the old entries run out, new ones simply follow.
        while (merged.size() < positions[i] && old != items_.end())
            merged.push_back(std::move(*old++));
        merged.push_back(std::make_unique<Build>(widgets[i]));
    }
    merged.insert(merged.end(), std::make_move_iterator(old),
                  std::make_move_iterator(items_.end()));
    items_ = std::move(merged);
}

std::vector<Build*> Layout::Selection() const {
    std::vector<Build*> all;
    if (!HasSelection())
        return all;
    all.reserve(SelectionCount());
    all.push_back(SelectedWidget);
    all.insert(all.end(), AlsoSelected.begin(), AlsoSelected.end());
    return all;
}

bool Layout::IsSelected(const Build& widget) const {
    return SelectedWidget == &widget ||
           std::ranges::find(AlsoSelected, &widget) != AlsoSelected.end();
}

void Layout::AddToSelection(Build& widget) {
    if (!HasSelection())
        SelectedWidget = &widget;
    else if (!IsSelected(widget))
        AlsoSelected.push_back(&widget);
}

void Layout::RemoveFromSelection(const Build& widget) {
    if (SelectedWidget != &widget) {
        std::erase(AlsoSelected, &widget);
        return;
    }
    // Removing A from A, B, C leaves B first and C after it; B is copied out before its slot is
    // erased.
    SelectedWidget = AlsoSelected.empty() ? nullptr : AlsoSelected.front();
    if (!AlsoSelected.empty())
        AlsoSelected.erase(AlsoSelected.begin());
}

std::string NameProposal(std::string_view className, Int16 counter) {
    std::string proposal(className);
    // A wrapped counter keeps its sign: "Edit" with -32768 gives "Edit-32768".
    proposal += Decimal(counter);
    return Cut255(proposal);
}

} // namespace vorlentia
