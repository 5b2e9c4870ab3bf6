#pragma once
#include "model/Int16.h"

namespace vorlentia {

// View > Snap to Grid and Grid Size: with snapping on, placed corners and
// dragged edges land on multiples of Size.
struct GridOptions {
    static constexpr Int16 MinSize = 2;
    static constexpr Int16 MaxSize = 64;
    static constexpr Int16 DefaultSize = 8;

    bool Snap = false;
    Int16 Size = DefaultSize;
};

// The multiple of `size` nearest to `value` (halves go up), kept inside 16 bits.
Int16 SnapToGrid(Int16 value, Int16 size);

// `value` snapped when the options snap, else `value` itself.
inline Int16 Snapped(const GridOptions& grid, Int16 value) {
    return grid.Snap ? SnapToGrid(value, grid.Size) : value;
}

} // namespace vorlentia
