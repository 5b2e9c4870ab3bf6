/*
 * Checks the drawing functions by the calls they leave on a recording canvas, so that order,
 * coordinates and pen colours are compared as plain strings. Cases of DrawWidget go through Drawn;
 * the tests for erasing, redrawing and clearing hold the canvas themselves, since they need its
 * pen or a widget list. Rectangles are written as left, top, right, bottom, and their sums are
 * expected to wrap in 16 bits. The last test checks the line height, whose lower limit also
 * decides how many items a list holds.
 */
#include "editor/Render.h"
#include "support/NullCanvas.h"
#include "support/RecordingCanvas.h"
#include "support/TestWidgets.h"
#include <gtest/gtest.h>

using namespace vorlentia;
using Calls = std::vector<std::string>;

namespace {

// The canvas is local, so no call from an earlier widget shows up in the result. The font height
// is set before drawing because item lists take their line step from it.
Calls Drawn(const Build& widget, Int16 fontHeight = 16) {
    RecordingCanvas canvas;
    canvas.FontHeight = fontHeight;
    DrawWidget(canvas, widget);
    return canvas.Calls;
}

} // namespace

// Text is 7 pixels a character on the recording canvas: "Button0" is 49 wide.
TEST(DrawWidget, ButtonStretchesItsBitmapAndCentresItsText) {
    // The middle, 40 + 76 / 2 = 78, less half the text, 24, gives x 54; the middle, 30 + 30 / 2 =
    // 45, less 4 gives y 41.
    EXPECT_EQ(Drawn(TestWidget("Button", 40, 30, 76, 30, "Button0")),
              (Calls{"StretchDraw 40 30 116 60 Button", "TextOut 54 41 Button0"}));
}

TEST(DrawWidget, StretchedWidgetsHalveByTruncationInSixteenBits) {
    struct Case {
        Build widget;
        Calls expected;
    };
    // In the wrapping case the right side 32760 + 20 = 32780 becomes -32756, and the text's y,
    // -32760 - 10 - 4 = -32774, becomes 32762.
    const Case cases[] = {
        // 75 / 2 = 37, 49 / 2 = 24.
        {TestWidget("Label", 0, 100, 75, 31, "Label00"),
         {"StretchDraw 0 100 75 131 Drawing", "TextOut 13 111 Label00"}},
        // -5 / 2 = -2 and -7 / 2 = -3, toward zero.
        {TestWidget("Edit", 100, 50, -5, -7, "A"),
         {"StretchDraw 100 50 95 43 Drawing", "TextOut 95 43 A"}},
        // A wider text than the widget starts left of it.
        {TestWidget("Button", 10, 10, 36, 30, "Button123456"),
         {"StretchDraw 10 10 46 40 Button", "TextOut -14 21 Button123456"}},
        // Corners and text position wrap around 16 bits.
        {TestWidget("ListBox", 32760, -32760, 20, -20, "abcdefg"),
         {"StretchDraw 32760 -32760 -32756 32756 Drawing", "TextOut 32746 32762 abcdefg"}},
        // No text: the bitmap and an empty text.
        {TestWidget("Button", 5, 6, 20, 30, ""),
         {"StretchDraw 5 6 25 36 Button", "TextOut 15 17 "}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Drawn(c.widget), c.expected) << c.widget.Text;
}

TEST(DrawWidget, EveryOtherClassUsesTheDrawingBitmap) {
    for (std::string_view widgetClass :
         {"Drawing Area", "Edit", "EditMultiLine", "Label", "ListBox"})
        EXPECT_EQ(Drawn(TestWidget(widgetClass, 0, 0, 20, 30, ""))[0],
                  "StretchDraw 0 0 20 30 Drawing")
            << widgetClass;
}

TEST(DrawWidget, ItemListsNumberTheirLinesAndDrawTheBitmapAfterTheText) {
    // The number of items is height / line: 32 / 16 = 2 here, then 30 / 16 = 1 and 39 / 13 = 3.
    // The width plays no part.
    EXPECT_EQ(Drawn(TestWidget("CheckBox", 10, 20, 500, 32, "Opt")),
              (Calls{"TextOut 15 20 Opt0", "Draw 10 20 Check", "TextOut 15 36 Opt1",
                     "Draw 10 36 Check"}));
    EXPECT_EQ(Drawn(TestWidget("RadioButton", -3, -40, 0, 30, "Opt")),
              (Calls{"TextOut 2 -40 Opt0", "Draw -3 -40 Radio"}));
    // No text: bare numbers; the line step is the font height.
    EXPECT_EQ(Drawn(TestWidget("CheckBox", 0, 0, 1, 39, ""), 13),
              (Calls{"TextOut 5 0 0", "Draw 0 0 Check", "TextOut 5 13 1", "Draw 0 13 Check",
                     "TextOut 5 26 2", "Draw 0 26 Check"}));
}

// Items past the captions, and the captions past the items, are as without them.
TEST(DrawWidget, ItemListsDrawTheirOwnCaptionsWhereTheyHaveThem) {
    // 48 / 16 = 3 items for two captions: the empty caption counts as one and paints empty text,
    // and the third item falls back to Opt2.
    Build widget = TestWidget("CheckBox", 10, 20, 500, 48, "Opt");
    widget.Items = {"Match case", ""};
    EXPECT_EQ(Drawn(widget),
              (Calls{"TextOut 15 20 Match case", "Draw 10 20 Check", "TextOut 15 36 ",
                     "Draw 10 36 Check", "TextOut 15 52 Opt2", "Draw 10 52 Check"}));
    // At a font height of 24 there are 48 / 24 = 2 items, so c and d are left out.
    widget.Items = {"a", "b", "c", "d"};
    widget.WidgetClass = ClassId::RadioButton;
    EXPECT_EQ(Drawn(widget, 24), (Calls{"TextOut 15 20 a", "Draw 10 20 Radio", "TextOut 15 44 b",
                                        "Draw 10 44 Radio"}));
}

TEST(DrawWidget, ItemTextIsCutTo255Characters) {
    // With its item number the text would be 256 characters, so the cut takes away the 0 at the
    // end.
    const std::string text(255, 'x');
    const Calls calls = Drawn(TestWidget("CheckBox", 0, 0, 20, 16, text));
    EXPECT_EQ(calls, (Calls{"TextOut 5 0 " + text, "Draw 0 0 Check"}));
}

TEST(DrawWidget, ItemListWithoutItemsPaintsNothing) {
    // Less than one line, zero or a negative height, such as -20 / 16 = -1, must paint nothing,
    // not even a bitmap.
    for (Int16 height : {15, 1, 0, -1, -20, -32768})
        EXPECT_EQ(Drawn(TestWidget("CheckBox", 10, 10, 80, height, "Opt")), Calls{}) << height;
    // A canvas line of 0 is taken as the least, 4: a widget 3 high holds no item.
    EXPECT_EQ(Drawn(TestWidget("RadioButton", 10, 10, 80, 3, "Opt"), 0), Calls{});
}

TEST(EraseWidget, PaintsTheRectangleWithAWhitePenAndRestoresBlack) {
    RecordingCanvas canvas;
    // A negative width puts the right side left of the left one: 40 - 76 = -36.
    EraseWidget(canvas, TestWidget("CheckBox", 40, 30, -76, 30, "x"));
    EXPECT_EQ(canvas.Calls, (Calls{"Pen FFFFFF", "Rectangle 40 30 -36 60", "Pen 000000"}));
    EXPECT_EQ(canvas.Pen, Black);
}

TEST(RedrawAll, DrawsInListOrderOverWhatIsThere) {
    WidgetList widgets;
    AddWidget(widgets, TestWidget("Button", 0, 0, 20, 30, ""));
    AddWidget(widgets, TestWidget("RadioButton", 5, 5, 20, 16, "R"));
    RecordingCanvas canvas;
    RedrawAll(canvas, widgets);
    EXPECT_EQ(canvas.Calls, (Calls{"StretchDraw 0 0 20 30 Button", "TextOut 10 11 ",
                                   "TextOut 10 5 R0", "Draw 5 5 Radio"}));
}

TEST(ClearCanvas, FramesTheCanvasThenErasesEveryWidget) {
    WidgetList widgets;
    RecordingCanvas empty;
    ClearCanvas(empty, widgets);
    EXPECT_EQ(empty.Calls, (Calls{"Rectangle 0 0 800 400"}));

    AddWidget(widgets, TestWidget("Button", 1, 2, 3, 4, ""));
    // A height of 0 is still erased, with top and bottom both 6, and the pen goes back to black
    // between widgets.
    AddWidget(widgets, TestWidget("CheckBox", -5, 6, 7, 0, ""));
    RecordingCanvas canvas;
    ClearCanvas(canvas, widgets);
    EXPECT_EQ(canvas.Calls,
              (Calls{"Rectangle 0 0 800 400", "Pen FFFFFF", "Rectangle 1 2 4 6", "Pen 000000",
                     "Pen FFFFFF", "Rectangle -5 6 2 6", "Pen 000000"}));
}

// A layout file holds text heights of 4 to 255 only, so the editor measures none
// outside them: what it saves, it opens again.
TEST(LineHeight, StaysWithinWhatALayoutFileHolds) {
    const std::pair<Int16, Int16> cases[] = {{0, 4}, {3, 4}, {4, 4}, {15, 15}, {255, 255}, {256, 255}};
    for (const auto& [font, line] : cases) {
        NullCanvas canvas;
        canvas.FontHeight = font;
        EXPECT_EQ(LineHeight(canvas), line) << font;
    }
}
