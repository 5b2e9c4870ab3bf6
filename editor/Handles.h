#pragma once
#include "model/Build.h"
#include <array>
#include <optional>

namespace vorlentia {

// The eight handles of a shown selection, clockwise from the top-left corner.
enum class Handle { TopLeft, Top, TopRight, Right, BottomRight, Bottom, BottomLeft, Left };

inline constexpr int HandleSize = 5;

// Pixels x1..x2-1 by y1..y2-1, in plain ints: a handle may reach past 16 bits.
struct HandleBox {
    int X1 = 0;
    int Y1 = 0;
    int X2 = 0;
    int Y2 = 0;
};

// Each handle centred on a corner or an edge's middle of the widget's outline,
// which covers columns Left..Left+Width-1 and rows Top..Top+Height-1.
std::array<HandleBox, 8> HandleBoxes(const Build& widget);

// The handle under (x, y); the first in clockwise order where two overlap.
std::optional<Handle> HandleAt(const Build& widget, Int16 x, Int16 y);

} // namespace vorlentia
