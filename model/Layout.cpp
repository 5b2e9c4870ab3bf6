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

void WidgetList::RemoveAt(std::size_t index) {
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
}

std::string NameProposal(std::string_view className, Int16 counter) {
    std::string proposal(className);
    proposal += Decimal(counter);
    return Cut255(proposal);
}

} // namespace vorlentia
