// A widget that cannot reach the raster costs a full repaint nothing: not one
// canvas call, measuring included.
#include "editor/RasterCull.h"
#include "editor/Render.h"
#include "support/NullCanvas.h"
#include "support/TestWidgets.h"
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace vorlentia;
using Calls = std::vector<std::string>;

namespace {

// Writes down every call, measures too. Texts are 7 pixels a character and 16
// high, pictures at most 40 x 20, as the widget bitmaps are.
class CallLog final : public NullCanvas {
  public:
    Calls Log;

    void Rectangle(Int16 x1, Int16 y1, Int16 x2, Int16 y2) override {
        Note("Rectangle", {x1, y1, x2, y2});
    }
    void SetPenColor(Rgb color) override {
        NullCanvas::SetPenColor(color);
        Note("Pen", {static_cast<int>(color)});
    }
    void StretchDraw(Int16 x1, Int16 y1, Int16 x2, Int16 y2, Picture) override {
        Note("StretchDraw", {x1, y1, x2, y2});
    }
    void Draw(Int16 x, Int16 y, Picture) override { Note("Draw", {x, y}); }
    void TextOut(Int16 x, Int16 y, std::string_view text) override {
        Note("TextOut " + std::string(text), {x, y});
    }
    void CentredTextOut(Int16 centre, Int16 y, std::string_view text) override {
        Note("CentredTextOut " + std::string(text), {centre, y});
        Canvas::CentredTextOut(centre, y, text);
    }
    Int16 TextWidth(std::string_view text) override {
        Note("TextWidth " + std::string(text), {});
        return NullCanvas::TextWidth(text);
    }
    Int16 TextHeight(std::string_view text) override {
        Note("TextHeight " + std::string(text), {});
        return NullCanvas::TextHeight(text);
    }
    Int16 Width() override {
        Note("Width", {});
        return NullCanvas::Width();
    }
    Int16 Height() override {
        Note("Height", {});
        return NullCanvas::Height();
    }
    std::optional<PaintReach> Reach() override {
        Note("Reach", {});
        return PaintReach{FontHeight, CharWidth, 40, 20};
    }

  private:
    void Note(std::string call, std::initializer_list<int> values) {
        for (const int value : values)
            call += " " + std::to_string(value);
        Log.push_back(std::move(call));
    }
};

using Routine = std::function<void(Canvas&, const WidgetList&)>;

Calls CallsOf(const Routine& routine, const std::vector<Build>& widgets) {
    WidgetList list;
    for (const Build& widget : widgets)
        AddWidget(list, widget);
    CallLog canvas;
    routine(canvas, list);
    return canvas.Log;
}

struct Off {
    const char* why;
    Build widget;
    bool erasedOff; // erasing it cannot reach the raster either
};

// On the 800 x 400 raster, with lines 16 high, texts 7 a character and
// pictures 20 high, each as near as the least step towards the raster would
// make it reach it (the next test).
const Off OffCases[] = {
    {"left", TestWidget("Button", -200, 100, 200, 30, "Centred"), true},
    // Centred on -62, with a bound of 17 * 7: its half and one reach -2.
    {"left, a text wider than it", TestWidget("Button", -100, 100, 76, 30, std::string(17, 'x')),
     true},
    {"right", TestWidget("Label", 800, 100, 50, 30, "Label"), true},
    {"right, a text of 250 characters",
     TestWidget("Button", 1626, 100, 100, 30, std::string(250, 'x')), true},
    {"above", TestWidget("Edit", 100, -40, 76, 40, "E"), true},
    // A text lower than its rectangle: rows -16 to -1.
    {"above, a text below its rectangle", TestWidget("Edit", 100, -17, 76, 10, "E"), true},
    {"below", TestWidget("ListBox", 100, 400, 76, 30, "L"), true},
    {"a negative size, left", TestWidget("Button", -100, 200, -50, -30, std::string(35, 'x')),
     true},
    // The corners wrap, from 32000 to -32536, over every column.
    {"wrapping across the columns, below", TestWidget("Button", 32000, 400, 1000, 30, "W"), true},
    {"wrapping across the rows, right", TestWidget("Drawing Area", 800, 32000, 50, 1000, "W"),
     true},
    {"items below", TestWidget("CheckBox", 100, 400, 80, 64, "Opt"), true},
    {"items above", TestWidget("RadioButton", 100, -68, 80, 64, "Opt"), true},
    {"items right", TestWidget("CheckBox", 800, 100, 80, 64, "Opt"), true},
    // Its text and a number of up to five digits are bounded by 8 * 7, from 5 right of it.
    {"items left", TestWidget("RadioButton", -61, 100, 61, 64, "Opt"), true},
    // The items run from 32000 a line apart, past 32767 to -32768 and on to -31552.
    {"items wrapping round below the rows", TestWidget("CheckBox", 100, 32000, 80, 2000, "Opt"),
     false},
    {"an item list without items", TestWidget("RadioButton", 100, 100, 80, 15, "Opt"), false},
};

const Build Shown = TestWidget("CheckBox", 300, 150, 80, 32, "Shown");

} // namespace

// Each off-raster widget beside one that shows: the calls are those of the
// one alone. Erasing reaches the raster for some that drawing does not.
TEST(RasterCull, WidgetsOffTheRasterCauseNoCall) {
    const std::pair<const char*, Routine> erasing[] = {
        {"ClearCanvas", ClearCanvas},
        {"ClearAndRedrawAll", ClearAndRedrawAll},
    };
    for (const Off& c : OffCases) {
        EXPECT_EQ(CallsOf(RedrawAll, {c.widget, Shown, c.widget}), CallsOf(RedrawAll, {Shown}))
            << c.why;
        for (const auto& [name, routine] : erasing)
            if (c.erasedOff) {
                EXPECT_EQ(CallsOf(routine, {c.widget, Shown, c.widget}), CallsOf(routine, {Shown}))
                    << name << ": " << c.why;
            }
    }
}

// One step nearer, each case reaches the raster.
TEST(RasterCull, WidgetsOneStepNearerMayReachTheRaster) {
    CallLog canvas;
    const RasterCull cull(canvas);
    const std::pair<const char*, Build> reaching[] = {
        {"left", TestWidget("Button", -199, 100, 200, 30, "Centred")},
        {"left, a text wider than it",
         TestWidget("Button", -100, 100, 76, 30, std::string(18, 'x'))},
        {"right", TestWidget("Label", 799, 100, 50, 30, "Label")},
        {"right, a text of 250 characters",
         TestWidget("Button", 1625, 100, 100, 30, std::string(250, 'x'))},
        {"above", TestWidget("Edit", 100, -39, 76, 40, "E")},
        {"above, a text below its rectangle", TestWidget("Edit", 100, -16, 76, 10, "E")},
        {"below", TestWidget("ListBox", 100, 399, 76, 30, "L")},
        {"a negative size, left", TestWidget("Button", -100, 200, -50, -30, std::string(36, 'x'))},
        {"wrapping across the columns", TestWidget("Button", 32000, 399, 1000, 30, "W")},
        {"wrapping across the rows", TestWidget("Drawing Area", 799, 32000, 50, 1000, "W")},
        {"items below", TestWidget("CheckBox", 100, 399, 80, 64, "Opt")},
        {"items above", TestWidget("RadioButton", 100, -67, 80, 64, "Opt")},
        // The text starts at 804: the bitmap alone reaches the raster.
        {"items right", TestWidget("CheckBox", 799, 100, 80, 64, "Opt")},
        {"items left", TestWidget("RadioButton", -60, 100, 61, 64, "Opt")},
        {"an item list of one item", TestWidget("RadioButton", 100, 100, 80, 16, "Opt")},
    };
    for (const auto& [why, widget] : reaching)
        EXPECT_TRUE(cull.MayDraw(widget)) << why;
}

// With lines 4 high, the least a canvas line is taken to be, items running from
// 32767 wrap round to end at -5, and a picture 20 high reaches down onto the
// raster from there; four items fewer end at -21, and it does not.
TEST(RasterCull, ItemsWrappingRoundOntoTheRasterMayReachIt) {
    CallLog canvas;
    canvas.FontHeight = 4;
    const RasterCull cull(canvas);
    EXPECT_TRUE(cull.MayDraw(TestWidget("CheckBox", 100, 32767, 80, 32767, "")));
    EXPECT_FALSE(cull.MayDraw(TestWidget("CheckBox", 100, 32767, 80, 32751, "")));
}

// With texts of no width, an item list's bitmap alone may reach the raster.
TEST(RasterCull, ItemBitmapsReachTheirWidthFromTheWidgetsLeft) {
    CallLog canvas;
    canvas.CharWidth = 0;
    const RasterCull cull(canvas);
    EXPECT_TRUE(cull.MayDraw(TestWidget("CheckBox", -39, 100, 80, 16, "Opt")));
    EXPECT_FALSE(cull.MayDraw(TestWidget("CheckBox", -40, 100, 80, 16, "Opt")));
}

// A text 35000 wide is placed by its width wrapped to -30536: its cell
// starts at -16732 and runs on over the raster.
TEST(RasterCull, TextsWiderThan16BitsMayReachTheRaster) {
    CallLog canvas;
    const RasterCull cull(canvas);
    EXPECT_TRUE(cull.MayDraw(TestWidget("Button", -32000, 100, 0, 30, std::string(5000, 'x'))));
}

// A canvas that cannot bound its calls is given them all.
TEST(RasterCull, WithoutAReachEveryWidgetIsPainted) {
    NullCanvas canvas;
    const RasterCull cull(canvas);
    for (const Off& c : OffCases) {
        EXPECT_TRUE(cull.MayDraw(c.widget)) << c.why;
        EXPECT_TRUE(cull.MayErase(c.widget)) << c.why;
    }
}

// The one pass paints what ClearCanvas and RedrawAll do in turn.
TEST(ClearAndRedrawAll, PaintsAsClearCanvasThenRedrawAll) {
    std::vector<Build> widgets{Shown};
    for (const Off& c : OffCases)
        widgets.push_back(c.widget);
    widgets.push_back(TestWidget("Button", 10, 10, 100, 30, "Over"));
    CallLog apart;
    CallLog together;
    WidgetList list;
    for (const Build& widget : widgets)
        AddWidget(list, widget);
    ClearCanvas(apart, list);
    RedrawAll(apart, list);
    ClearAndRedrawAll(together, list);
    const auto painting = [](const Calls& calls) {
        Calls painted;
        for (const std::string& call : calls)
            if (call.starts_with("Rectangle") || call.starts_with("Pen") ||
                call.starts_with("StretchDraw") || call.starts_with("Draw") ||
                call.starts_with("TextOut"))
                painted.push_back(call);
        return painted;
    };
    EXPECT_EQ(painting(together.Log), painting(apart.Log));
}
