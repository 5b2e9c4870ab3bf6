/*
 * Places eight square handles around a widget's outline and finds the one under a point by testing
 * those same boxes.
 */
#include "Handles.h"

namespace vorlentia {

namespace {

HandleBox Around(int x, int y) {
    // With a size of 5, half is 2: an x of 10 gives 8 to 13, with 13 itself outside.
    constexpr int half = HandleSize / 2;
    return {x - half, y - half, x - half + HandleSize, y - half + HandleSize};
}

} // namespace

std::array<HandleBox, 8> HandleBoxes(const Build& widget) {
    const int left = widget.Left;
    const int top = widget.Top;
    const int right = left + widget.Width - 1;
    const int bottom = top + widget.Height - 1;
    const int middleX = left + widget.Width / 2;
    const int middleY = top + widget.Height / 2;
    // The order must match enum Handle, since HandleAt casts the array index to it.
    return {Around(left, top),      Around(middleX, top),  Around(right, top),
            Around(right, middleY), Around(right, bottom), Around(middleX, bottom),
            Around(left, bottom),   Around(left, middleY)};
}

std::optional<Handle> HandleAt(const Build& widget, Int16 x, Int16 y) {
    const auto boxes = HandleBoxes(widget);
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if (boxes[i].X1 <= x && x < boxes[i].X2 && boxes[i].Y1 <= y && y < boxes[i].Y2)
            return static_cast<Handle>(i);
    return std::nullopt;
}

} // namespace vorlentia
