#pragma once
#include "ports/Canvas.h"
#include <string_view>

namespace vorlentia {

// A canvas that paints nothing: texts are CharWidth pixels a character and
// FontHeight high; it keeps the pen colour so tests can check it.
class NullCanvas : public Canvas {
  public:
    Int16 CharWidth = 7;
    Int16 FontHeight = 16;
    Rgb Pen = Black;
    // Every erase sets the pen: a count that shows whether anything was repainted.
    int PenChanges = 0;

    void Rectangle(Int16, Int16, Int16, Int16) override {}
    void SetPenColor(Rgb color) override {
        Pen = color;
        ++PenChanges;
    }
    void StretchDraw(Int16, Int16, Int16, Int16, Picture) override {}
    void Draw(Int16, Int16, Picture) override {}
    void TextOut(Int16, Int16, std::string_view) override {}
    Int16 TextWidth(std::string_view text) override {
        return Wrap16(CharWidth * static_cast<int>(text.size()));
    }
    Int16 TextHeight(std::string_view) override { return FontHeight; }
    Int16 Width() override { return 800; }
    Int16 Height() override { return 400; }
};

} // namespace vorlentia
