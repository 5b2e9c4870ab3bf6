// Passing over what cannot reach the raster leaves every pixel as painting
// each widget does: randomised layouts round and across the raster's edges,
// with corners wrapping in 16 bits, texts overhanging their widgets and item
// lists running past the edges.
#include "editor/Render.h"
#include "qt/BitmapFile.h"
#include "qt/canvas/QtCanvas.h"
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <string>

using namespace vorlentia;

namespace {

// A canvas given every call, which it passes to the one it wraps: it has no
// reach, so painting passes over nothing.
class EveryCall final : public Canvas {
  public:
    explicit EveryCall(Canvas& canvas) : canvas_(canvas) {}

    void Rectangle(Int16 x1, Int16 y1, Int16 x2, Int16 y2) override {
        canvas_.Rectangle(x1, y1, x2, y2);
    }
    void SetPenColor(Rgb color) override { canvas_.SetPenColor(color); }
    void StretchDraw(Int16 x1, Int16 y1, Int16 x2, Int16 y2, Picture picture) override {
        canvas_.StretchDraw(x1, y1, x2, y2, picture);
    }
    void Draw(Int16 x, Int16 y, Picture picture) override { canvas_.Draw(x, y, picture); }
    void TextOut(Int16 x, Int16 y, std::string_view text) override { canvas_.TextOut(x, y, text); }
    void CentredTextOut(Int16 centre, Int16 y, std::string_view text) override {
        canvas_.CentredTextOut(centre, y, text);
    }
    Int16 TextWidth(std::string_view text) override { return canvas_.TextWidth(text); }
    Int16 TextHeight(std::string_view text) override { return canvas_.TextHeight(text); }
    Int16 Width() override { return canvas_.Width(); }
    Int16 Height() override { return canvas_.Height(); }

  private:
    Canvas& canvas_;
};

void LoadBitmaps(QtCanvas& canvas) {
    for (const auto& [picture, file] : BitmapFiles)
        canvas.SetPicture(picture, LoadBitmapFile(file));
}

int DifferingPixels(const QImage& a, const QImage& b) {
    int differing = 0;
    for (int y = 0; y < QtCanvas::RasterHeight; ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < QtCanvas::RasterWidth; ++x)
            differing += rowA[x] != rowB[x];
    }
    return differing;
}

// The same painting on a canvas that passes over what cannot show and on one
// that is given every call.
struct CanvasPair {
    CanvasPair() {
        LoadBitmaps(culled);
        LoadBitmaps(painted);
    }
    template <class Routine> void Paint(Routine routine, const WidgetList& widgets) {
        routine(culled, widgets);
        routine(everyCall, widgets);
    }
    int DifferingPixels() { return ::DifferingPixels(*culled.Raster(), *painted.Raster()); }

    QtCanvas culled;
    QtCanvas painted;
    EveryCall everyCall{painted};
};

class RandomLayout {
  public:
    explicit RandomLayout(unsigned seed) : random_(seed) {}

    WidgetList Widgets(int count) {
        WidgetList widgets;
        for (int i = 0; i < count; ++i) {
            auto widget = std::make_unique<Build>();
            widget->WidgetClass = Catalogue[static_cast<std::size_t>(Pick(0, 7))].Class;
            widget->Left = Place(QtCanvas::RasterWidth);
            widget->Top = Place(QtCanvas::RasterHeight);
            widget->Width = Size();
            widget->Height = Size();
            widget->Text = Text();
            widgets.Append(std::move(widget));
        }
        return widgets;
    }

  private:
    int Pick(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }

    // Mostly about an edge of the raster, where a pixel more or less shows.
    Int16 Place(int edge) {
        switch (Pick(0, 5)) {
        case 0:
            return Wrap16(Pick(-2000, 2000 + edge));
        case 1:
            return Wrap16(Pick(32000, 33535)); // either end of 16 bits
        case 2:
        case 3:
            return Wrap16(Pick(-60, 40));
        default:
            return Wrap16(edge + Pick(-40, 60));
        }
    }

    // Small either way, or large enough to wrap the far corner round.
    Int16 Size() {
        switch (Pick(0, 7)) {
        case 0:
            return Wrap16(Pick(-32768, 32767));
        case 1:
            return Wrap16(Pick(0, 3));
        case 2:
            return Wrap16(Pick(-120, 0));
        default:
            return Wrap16(Pick(0, 120));
        }
    }

    // Short, or long enough to overhang far, of wide and narrow characters,
    // tabs and Latin-1 letters.
    std::string Text() {
        static const char characters[] = "WMmil1 \t.xX\xc6\xe6\xdf\xe9";
        std::string text(static_cast<std::size_t>(Pick(0, 4) == 0 ? Pick(30, 255) : Pick(0, 12)),
                         ' ');
        for (char& c : text)
            c = characters[Pick(0, sizeof characters - 2)];
        return text;
    }

    std::mt19937 random_;
};

using Routine = std::function<void(Canvas&, const WidgetList&)>;

} // namespace

// After each routine in turn, the raster is the one painting every widget gives.
TEST(CulledPainting, RandomLayoutsPaintAsEveryWidgetPainted) {
    const std::pair<const char*, Routine> routines[] = {
        {"ClearAndRedrawAll", ClearAndRedrawAll},
        {"ClearCanvas", ClearCanvas},
        {"RedrawAll", RedrawAll},
    };
    for (unsigned seed = 1; seed <= 60; ++seed) {
        const WidgetList widgets = RandomLayout(seed).Widgets(30);
        CanvasPair canvases;
        for (const auto& [name, routine] : routines) {
            canvases.Paint(routine, widgets);
            ASSERT_EQ(canvases.DifferingPixels(), 0) << name << ", seed " << seed;
        }
    }
}

struct Shape {
    const char* className;
    Int16 width, height;
    const char* text;
};

// Stretched widgets with texts within, overhanging either side and below
// them, item lists of one and of several items, bitmaps wider than their widgets.
const Shape Shapes[] = {
    {"Button", 60, 30, "Wij"}, {"Label", 20, 6, "WWWWWWWW"}, {"Drawing Area", -30, -20, "\t\tW"},
    {"Edit", 1, 1, ""},        {"CheckBox", 4, 16, "Opt"},   {"RadioButton", 90, 64, "\xc6\xc6"},
};

// Each shape alone on the framed canvas, moved a pixel at a time across each
// edge of the raster, from wholly off onto it: whatever row or column of it
// shows, over the frame too, shows on both.
TEST(CulledPainting, WidgetsMovedAcrossEachEdgePaintAsEveryWidgetPainted) {
    CanvasPair canvases;
    const WidgetList none;
    for (const Shape& shape : Shapes)
        for (int off = 120; off >= -10; --off) {
            const Int16 left[] = {Wrap16(-off), Wrap16(QtCanvas::RasterWidth + off), 300, 300};
            const Int16 top[] = {150, 150, Wrap16(-off), Wrap16(QtCanvas::RasterHeight + off)};
            for (int edge = 0; edge < 4; ++edge) {
                WidgetList widgets;
                auto widget = NewBuild(left[edge], top[edge], shape.text,
                                       ClassNamed(shape.className).value());
                widget->Width = shape.width;
                widget->Height = shape.height;
                widgets.Append(std::move(widget));
                canvases.Paint(ClearCanvas, none);
                canvases.Paint(ClearAndRedrawAll, widgets);
                ASSERT_EQ(canvases.DifferingPixels(), 0)
                    << shape.className << " at " << left[edge] << ", " << top[edge];
            }
        }
}

// The reach bounds every text and picture of the canvas: each character alone,
// and texts whose characters are widest alone.
TEST(CulledPainting, QtCanvasReachBoundsItsTextsAndPictures) {
    QtCanvas canvas;
    LoadBitmaps(canvas);
    const PaintReach reach = canvas.Reach().value();
    for (int c = 1; c < 256; ++c) {
        const std::string text(1, static_cast<char>(c));
        ASSERT_LE(canvas.TextWidth(text), reach.CharWidth) << c;
        ASSERT_LE(canvas.TextHeight(text), reach.TextHeight) << c;
    }
    for (const char* text : {"WWWWWWWWWWWWWWWWWWWW", "\t\t\t\t\tW\tW", "\xc6\xc6\xc6\xc6"})
        EXPECT_LE(canvas.TextWidth(text), reach.CharWidth * int(std::strlen(text))) << text;
    for (const auto& [picture, file] : BitmapFiles) {
        const QImage image = LoadBitmapFile(file);
        EXPECT_LE(image.width(), reach.PictureWidth) << file;
        EXPECT_LE(image.height(), reach.PictureHeight) << file;
    }
}
