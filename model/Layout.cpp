/*
 * Keeps the widgets in a vector of owning pointers, so a record's address survives growth and
 * shifts of the vector, and a pointer to it, such as the layout's selection, holds until that
 * record is erased.
 */
#include "Layout.h"
#include "Text.h"
#include <algorithm>

namespace vorlentia {

Build& WidgetList::Append(std::unique_ptr<Build> widget) {
    items_.push_back(std::move(widget));
    return *items_.back();
}

// Compares addresses, so another widget with equal fields is no match.
std::ptrdiff_t WidgetList::IndexOf(const Build* widget) const {
    auto found = std::ranges::find(items_, widget, &std::unique_ptr<Build>::get);
    return found == items_.end() ? -1 : found - items_.begin();
}

void WidgetList::RemoveAt(std::size_t index) {
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
}

// Entries that stay are overwritten in place, so an edit of one record costs no allocation.
void WidgetList::Splice(std::size_t index, std::size_t count, std::span<const Build> widgets) {
    const auto at = items_.begin() + static_cast<std::ptrdiff_t>(index);
    const std::size_t kept = std::min(count, widgets.size());
    // With a count of 3 and two widgets, two records are overwritten at their old addresses and
    // the third is erased; with a count of 1 and three widgets, one is overwritten and two are
    // inserted.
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

std::string NameProposal(std::string_view className, Int16 counter) {
    std::string proposal(className);
    proposal += Decimal(counter);
    return Cut255(proposal);
}

} // namespace vorlentia
