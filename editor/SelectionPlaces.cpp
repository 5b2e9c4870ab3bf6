/*
 * Turns the selection's widget pointers into list positions, the form in which a step keeps it.
 * PlacesOf ranks the pointers in a map, then walks the list once.
 */
#include "SelectionPlaces.h"
#include <unordered_map>

namespace vorlentia {

SelectionPlaces PlacesOf(const Layout& layout) {
    const std::vector<Build*> selection = layout.Selection();
    std::unordered_map<const Build*, std::size_t> rank;
    rank.reserve(selection.size());
    for (std::size_t i = 0; i < selection.size(); ++i)
        rank.emplace(selection[i], i);
    SelectionPlaces places;
    places.InOrder.resize(selection.size());
    for (std::size_t i = 0; i < layout.Widgets.Count() && !rank.empty(); ++i) {
        const auto found = rank.find(&layout.Widgets[i]);
        if (found == rank.end())
            continue;
        places.Ascending.push_back(i);
        // Widgets selected in the order 4, 1 give Ascending 1, 4 and InOrder 4, 1.
        places.InOrder[found->second] = i;
        // Emptying the map ends the loop once the last selected widget is found.
        rank.erase(found);
    }
    return places;
}

void SetSelection(Step& step, const SelectionPlaces& places) {
    step.SelectedBefore = step.SelectedAfter = static_cast<std::ptrdiff_t>(places.InOrder.front());
    step.OthersBefore.assign(places.InOrder.begin() + 1, places.InOrder.end());
    step.OthersAfter = step.OthersBefore;
}

} // namespace vorlentia
