#pragma once
#include "History.h"
#include "model/Layout.h"
#include <cstddef>
#include <vector>

namespace vorlentia {

// Where the selected widgets stand in the list, found in one pass over it so that
// a large selection of a large layout costs no search per widget.
struct SelectionPlaces {
    // Ascending list positions.
    std::vector<std::size_t> Ascending;
    // The same positions in selection order: the first selected first.
    std::vector<std::size_t> InOrder;
};

SelectionPlaces PlacesOf(const Layout& layout);

// A step that leaves the selection as it is, a selection of one or more.
void SetSelection(Step& step, const SelectionPlaces& places);

} // namespace vorlentia
