#pragma once
// The large layouts of the open, memory, editing and writing benchmarks:
// widgets of every class on a grid around the canvas, so that only about a
// hundred of them lie on the 800 x 400 raster however many there are; every
// text its own, or one text for all.
#include "model/Catalogue.h"
#include "model/Layout.h"
#include <cmath>
#include <cstdint>
#include <string>

namespace vorlentia::bench {

constexpr int GridColumnStep = 100;
constexpr int GridRowStep = 40;

// Grid places of the widget at `index` among `count`: a square of pixels
// centred on the raster, which a million widgets fill to the 16-bit edges.
struct GridPlace {
    Int16 Left;
    Int16 Top;
};

inline GridPlace PlaceOnGrid(std::int64_t index, std::int64_t count) {
    const auto columns = static_cast<std::int64_t>(
        std::ceil(std::sqrt(double(count) * GridRowStep / GridColumnStep)));
    const std::int64_t rows = (count + columns - 1) / columns;
    const std::int64_t left = 400 - columns * GridColumnStep / 2;
    const std::int64_t top = 200 - rows * GridRowStep / 2;
    return {Wrap16(int(left + index % columns * GridColumnStep)),
            Wrap16(int(top + index / columns * GridRowStep))};
}

// The text of the widget at `index`: its class and number, as the editor names.
inline std::string GridText(const CatalogueEntry& entry, std::int64_t index) {
    return std::string(entry.ClassName) + std::to_string(index);
}

template <class TextOf> WidgetList GridLayout(std::int64_t count, TextOf textOf) {
    WidgetList widgets;
    for (std::int64_t i = 0; i < count; ++i) {
        const CatalogueEntry& entry = Catalogue[static_cast<std::size_t>(i % 8)];
        const GridPlace place = PlaceOnGrid(i, count);
        widgets.Append(NewBuild(place.Left, place.Top, textOf(entry, i), entry.Class));
    }
    return widgets;
}

inline WidgetList LargeLayout(std::int64_t count) {
    return GridLayout(count, GridText);
}

// Every widget with the same text, as a dialog of many "x" buttons has: the
// writers name each one apart from all those before it.
inline WidgetList SharedTextLayout(std::int64_t count) {
    return GridLayout(count, [](const CatalogueEntry&, std::int64_t) { return "x"; });
}

} // namespace vorlentia::bench
