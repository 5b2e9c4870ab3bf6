#include "RasterCull.h"
#include <algorithm>
#include <cstdint>

namespace vorlentia {

namespace {

// Whether the span from..to-1 meets 0..size-1.
bool Meets(std::int64_t from, std::int64_t to, int size) {
    return from < to && from < size && to > 0;
}

// Corners in either order cover min..max-1.
bool CornersMeet(Int16 a, Int16 b, int size) {
    return Meets(std::min(a, b), std::max(a, b), size);
}

std::int64_t TextWidthBound(std::size_t characters, const PaintReach& reach) {
    return static_cast<std::int64_t>(characters) * reach.CharWidth;
}

// An item's text is the widget's with the item number, of at most five digits.
constexpr std::size_t NumberDigits = 5;

// 16-bit places repeat every 65536.
constexpr std::int64_t Turn = 65536;

} // namespace

RasterCull::RasterCull(Canvas& canvas)
    : reach_(canvas.Reach()), width_(canvas.Width()), height_(canvas.Height()) {
    if (reach_)
        line_ = LineHeight(canvas);
}

bool RasterCull::MayDraw(const Build& widget) const {
    if (!reach_)
        return true;
    return IsItemList(widget) ? ItemsMayShow(widget) : StretchedMayShow(widget);
}

bool RasterCull::MayErase(const Build& widget) const {
    return !reach_ || (CornersMeet(widget.Left, Add16(widget.Left, widget.Width), width_) &&
                       CornersMeet(widget.Top, Add16(widget.Top, widget.Height), height_));
}

// The picture over the rectangle, or the text centred on it. A text wider than
// 16 bits would be placed by its wrapped width, so it is always drawn.
bool RasterCull::StretchedMayShow(const Build& widget) const {
    if (MayErase(widget))
        return true;
    const Int16 top = Sub16(Add16(Div16(widget.Height, 2), widget.Top), 4);
    if (!Meets(top, std::int64_t{top} + reach_->TextHeight, height_))
        return false;
    const std::int64_t bound = TextWidthBound(widget.Text.size(), *reach_);
    if (bound > INT16_MAX)
        return true;
    const Int16 centre = Add16(Div16(widget.Width, 2), widget.Left);
    const std::int64_t half = bound / 2 + 1;
    return Meets(centre - half, centre + half, width_);
}

// Item tops run from the widget's top a line apart, wrapping in 16 bits: in
// unwrapped terms from Top to at most 65534, so each lies where it is or one
// turn lower. Each item's bitmap starts at Left and its text 5 right of it.
bool RasterCull::ItemsMayShow(const Build& widget) const {
    const Int16 items = ItemCount(widget, line_);
    if (items <= 0)
        return false;
    const std::int64_t first = widget.Top;
    const std::int64_t last = first + std::int64_t{items - 1} * line_;
    const std::int64_t depth = std::max(reach_->TextHeight, reach_->PictureHeight);
    if (!Meets(first, last + depth, height_) && !Meets(first - Turn, last + depth - Turn, height_))
        return false;
    const Int16 textLeft = Add16(widget.Left, 5);
    const std::int64_t textRight =
        textLeft + TextWidthBound(widget.Text.size() + NumberDigits, *reach_);
    return Meets(widget.Left, std::int64_t{widget.Left} + reach_->PictureWidth, width_) ||
           Meets(textLeft, textRight, width_);
}

} // namespace vorlentia
