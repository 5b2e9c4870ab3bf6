#include "Grid.h"

namespace vorlentia {

// Floor division, so that negative coordinates snap the same way as positive ones.
Int16 SnapToGrid(Int16 value, Int16 size) {
    const int shifted = int{value} + size / 2;
    int snapped = (shifted >= 0 ? shifted / size : -((-shifted + size - 1) / size)) * size;
    if (snapped > 32767)
        snapped -= size;
    return Wrap16(snapped);
}

} // namespace vorlentia
