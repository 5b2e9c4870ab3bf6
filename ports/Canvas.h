#pragma once
#include "Picture.h"
#include "model/Int16.h"
#include "model/TextHeight.h"
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vorlentia {

using Rgb = std::uint32_t;
inline constexpr Rgb White = 0xFFFFFF;
inline constexpr Rgb Black = 0x000000;

// How far one call can paint from where it is placed, so that painting can
// pass over, without a call, whatever cannot reach the raster: no text is
// higher than TextHeight nor wider than CharWidth for each of its characters,
// and no picture drawn at its natural size is wider than PictureWidth or
// higher than PictureHeight.
struct PaintReach {
    int TextHeight = 0;
    int CharWidth = 0;
    int PictureWidth = 0;
    int PictureHeight = 0;
};

// The raster surface the layout is painted on. Corners (x1, y1)-(x2, y2)
// cover columns x1..x2-1 and rows y1..y2-1. Texts are Latin-1 bytes.
class Canvas {
  public:
    virtual ~Canvas() = default;
    // Outer ring in the pen colour, inside in the (white) brush colour.
    virtual void Rectangle(Int16 x1, Int16 y1, Int16 x2, Int16 y2) = 0;
    virtual void SetPenColor(Rgb color) = 0;
    // The picture scaled over exactly the pixels Rectangle covers for the same corners.
    virtual void StretchDraw(Int16 x1, Int16 y1, Int16 x2, Int16 y2, Picture picture) = 0;
    // The picture at its natural size, top-left pixel at (x, y).
    virtual void Draw(Int16 x, Int16 y, Picture picture) = 0;
    // The text with the top-left of its opaque white cell at (x, y).
    virtual void TextOut(Int16 x, Int16 y, std::string_view text) = 0;
    // The text centred on a column: its cell's left at centre - (its width div 2).
    // A canvas may leave a text that cannot show unmeasured.
    virtual void CentredTextOut(Int16 centre, Int16 y, std::string_view text) {
        TextOut(Sub16(centre, Div16(TextWidth(text), 2)), y, text);
    }
    virtual Int16 TextWidth(std::string_view text) = 0;
    virtual Int16 TextHeight(std::string_view text) = 0;
    virtual Int16 Width() = 0;
    virtual Int16 Height() = 0;
    // Nothing for a canvas that cannot say, which is then given every call.
    virtual std::optional<PaintReach> Reach() { return std::nullopt; }
};

// One line of the canvas font: the height of the text every measure of a line
// has always been taken on, which counts and spaces the items of item lists.
inline Int16 LineHeight(Canvas& canvas) {
    return Wrap16(std::clamp(int{canvas.TextHeight("azer")}, MinTextHeight, MaxTextHeight));
}

} // namespace vorlentia
