/*
 * Checks snapping and the eight resize handles, from the plain function SnapToGrid up to whole
 * drags through the editor. Many handle tests share an order of calls: place one widget, select
 * it, show the selection, then press on a handle and move. Expected sides come from the pointer's
 * travel added to the starting outline and then snapped, while the sides not dragged stay. Some
 * events are also run with the selection shown and hidden, and away from the handles both must end
 * alike.
 */
#include "EditorFixture.h"

using namespace vorlentia;
using Calls = std::vector<std::string>;

TEST(SnapToGrid, NearestMultipleOnBothSidesOfZeroAndAtTheEnds) {
    struct Case {
        Int16 value, size, snapped;
    };
    // Halfway values go to the greater multiple: 4 on 8 gives 8, -4 gives 0 and -12 gives -8. The
    // result has to fit 16 bits: 32767 on 8 is nearest to 32768, so 32760 is taken, while -32768
    // is itself a multiple and stays.
    const Case cases[] = {
        {0, 2, 0},          {1, 2, 2},           {-1, 2, 0},
        {-2, 2, -2},        {-3, 2, -2},         {3, 8, 0},
        {4, 8, 8},          {11, 8, 8},          {12, 8, 16},
        {-4, 8, 0},         {-5, 8, -8},         {-12, 8, -8},
        {-13, 8, -16},      {31, 64, 0},         {32, 64, 64},
        {-33, 64, -64},     {-32, 64, 0},        {32767, 8, 32760},
        {32767, 64, 32704}, {-32768, 8, -32768}, {-32767, 64, -32768},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SnapToGrid(c.value, c.size), c.snapped) << c.value << " on " << c.size;
}

namespace {

struct SnapCase {
    Int16 size;
    Int16 x, y;      // the click that creates, and where it is released
    Int16 left, top; // where the widget lands
};

// 100 on 64 goes to 128 and -90 to -64. Odd numbers on a grid of 2 are halfway and go up: 13 to 14
// and -13 to -12.
constexpr SnapCase SnapCases[] = {
    {2, 13, 27, 14, 28},      {8, 13, 27, 16, 24},     {64, 13, 27, 0, 0},
    {64, 100, 97, 128, 128},  {8, -13, -27, -16, -24}, {2, -13, -27, -12, -26},
    {64, -33, -90, -64, -64},
};

} // namespace

TEST_F(EditorTest, SnappingPlacesTheCreatedWidgetAndTheReleasedCorner) {
    for (const SnapCase& c : SnapCases) {
        SCOPED_TRACE(testing::Message() << "grid " << c.size << " at " << c.x << "," << c.y);
        editor.SetGrid({true, c.size});
        editor.Load(WidgetList{}, 0);
        editor.Press(ShiftKey::Left, c.x, c.y);
        ASSERT_EQ(layout.Widgets.Count(), 1u);
        EXPECT_EQ(layout.Widgets[0].Left, c.left);
        EXPECT_EQ(layout.Widgets[0].Top, c.top);
        // A release puts the corner at the snapped release point, and the second one, with no
        // press between, takes it back. The place depends on the pointer alone, not on where the
        // corner was.
        editor.Release(Add16(c.x, 300), Add16(c.y, 300));
        EXPECT_EQ(layout.Widgets[0].Left, SnapToGrid(Add16(c.x, 300), c.size));
        EXPECT_EQ(layout.Widgets[0].Top, SnapToGrid(Add16(c.y, 300), c.size));
        editor.Release(c.x, c.y);
        EXPECT_EQ(layout.Widgets[0].Left, c.left);
        EXPECT_EQ(layout.Widgets[0].Top, c.top);
    }
}

TEST_F(EditorTest, SnappingOffLeavesEveryPointAsItIs) {
    editor.SetGrid({false, 64});
    editor.Press(ShiftKey::Left, 13, -27);
    EXPECT_EQ(layout.Widgets[0].Left, 13);
    EXPECT_EQ(layout.Widgets[0].Top, -27);
}

// The right-button drag adds up the pointer's travel; the far edges land on the grid,
// and slow motion is not lost to rounding.
TEST_F(EditorTest, SnappedRightButtonResizePutsTheFarEdgesOnTheGrid) {
    for (const Int16 size : {Int16{2}, Int16{8}, Int16{64}}) {
        for (const Int16 start : {Int16{-200}, Int16{3}}) {
            SCOPED_TRACE(testing::Message() << "grid " << size << " from " << start);
            editor.SetGrid({false, size});
            editor.Load(WidgetList{}, 0);
            Place(start, start, 40, 30);
            editor.SetGrid({true, size});
            editor.Press(ShiftKey::Right, Add16(start, 5), Add16(start, 5));
            Int16 x = Add16(start, 5);
            // Steps of 3 are less than half of a grid of 8 or 64, so snapping each by itself would
            // lose them. From a start of 3 on a grid of 64, the first move gives a raw right edge
            // of 3 + 40 + 3 = 46, snapped to 64, and the fiftieth 193, snapped to 192.
            for (int i = 0; i < 50; ++i) {
                x = Add16(x, 3);
                editor.Move(ShiftKey::Right, x, Add16(start, 5));
                const Build& widget = layout.Widgets[0];
                const int rawRight = start + 40 + (i + 1) * 3;
                EXPECT_EQ(widget.Left + widget.Width, SnapToGrid(Wrap16(rawRight), size));
                // The bottom edge snaps too although y stands still: 3 + 30 = 33 goes to 64 on a
                // grid of 64.
                EXPECT_EQ(widget.Top + widget.Height, SnapToGrid(Wrap16(start + 30), size));
            }
            // This release, on another row than the drag, adds no Move step, and one Undo takes
            // back all 50 moves.
            editor.Release(x, 0);
            EXPECT_EQ(editor.UndoText(), "Undo Resize");
            editor.Undo();
            EXPECT_EQ(layout.Widgets[0].Width, 40);
            EXPECT_EQ(layout.Widgets[0].Height, 30);
        }
    }
}

namespace {

// The right edge starts at 100 + 60 = 160 and the bottom at 140. TopLeft takes left to 113, which
// leaves a width of 47; snapped, left is 112 and the width 48. Right takes 160 to 173, snapped to
// 176, so the width is 76. An undragged side stays at 100, which is not a multiple of 8.
struct HandleCase {
    Handle handle;
    Int16 pressX, pressY;           // on the handle of the widget at 100,100 sized 60 x 40
    Int16 left, top, width, height; // after a drag by (+13, -7), unsnapped
    Int16 snappedLeft, snappedTop, snappedWidth, snappedHeight; // on a grid of 8
};

// Outline 100..159 by 100..139: handles at 100/130/159 and 100/120/139.
constexpr HandleCase HandleCases[] = {
    {Handle::TopLeft, 100, 100, 113, 93, 47, 47, 112, 96, 48, 44},
    {Handle::Top, 130, 101, 100, 93, 60, 47, 100, 96, 60, 44},
    {Handle::TopRight, 159, 99, 100, 93, 73, 47, 100, 96, 76, 44},
    {Handle::Right, 160, 120, 100, 100, 73, 40, 100, 100, 76, 40},
    {Handle::BottomRight, 159, 139, 100, 100, 73, 33, 100, 100, 76, 36},
    {Handle::Bottom, 131, 140, 100, 100, 60, 33, 100, 100, 60, 36},
    {Handle::BottomLeft, 98, 139, 113, 100, 47, 33, 112, 100, 48, 36},
    {Handle::Left, 101, 121, 113, 100, 47, 40, 112, 100, 48, 40},
};

} // namespace

TEST_F(EditorTest, AHandleDragResizesFromItsSideWithTheOppositeSidesKept) {
    for (const bool snap : {false, true}) {
        for (const HandleCase& c : HandleCases) {
            SCOPED_TRACE(testing::Message()
                         << "handle " << static_cast<int>(c.handle) << (snap ? " snapped" : ""));
            editor.Load(WidgetList{}, 0);
            Place(100, 100, 60, 40);
            editor.SetShowSelection(true);
            // Snapping is off for the click that selects, as its release would put the corner at
            // 104 on a grid of 8. At 100 it changes nothing and leaves no step, so one Undo later
            // empties the history.
            editor.SetGrid({false, 8});
            editor.Press(ShiftKey::Left, 120, 120);
            editor.Release(100, 100);
            editor.SetGrid({snap, 8});
            // Several press points are a pixel or two off the handle's centre. The drag counts
            // travel from the press, so that offset must not show in the size.
            ASSERT_EQ(HandleAt(layout.Widgets[0], c.pressX, c.pressY), c.handle);
            editor.Press(ShiftKey::Left, c.pressX, c.pressY);
            // Both moves and the release make one step, and the size comes from the whole travel
            // of 13, not from 5 and 13 added.
            editor.Move(ShiftKey::Left, Add16(c.pressX, 5), Add16(c.pressY, -3));
            editor.Move(ShiftKey::Left, Add16(c.pressX, 13), Add16(c.pressY, -7));
            editor.Release(Add16(c.pressX, 13), Add16(c.pressY, -7));
            const Build& w = layout.Widgets[0];
            ASSERT_EQ(layout.Widgets.Count(), 1u);
            EXPECT_EQ(layout.SelectedWidget, &w);
            if (snap) {
                EXPECT_EQ(w.Left, c.snappedLeft);
                EXPECT_EQ(w.Top, c.snappedTop);
                EXPECT_EQ(w.Width, c.snappedWidth);
                EXPECT_EQ(w.Height, c.snappedHeight);
            } else {
                EXPECT_EQ(w.Left, c.left);
                EXPECT_EQ(w.Top, c.top);
                EXPECT_EQ(w.Width, c.width);
                EXPECT_EQ(w.Height, c.height);
            }
            EXPECT_EQ(editor.UndoText(), "Undo Resize");
            editor.Undo();
            EXPECT_EQ(layout.Widgets[0], TestWidget("Button", 100, 100, 60, 40, "W"));
            EXPECT_FALSE(editor.CanUndo());
        }
    }
}

TEST_F(EditorTest, HandlesStopOnePixelShortOfTheOppositeSide) {
    Place(100, 100, 60, 40);
    editor.SetShowSelection(true);
    editor.Press(ShiftKey::Left, 120, 120);
    editor.Release(100, 100);
    editor.Press(ShiftKey::Left, 100, 100);
    // The right edge 160 and the bottom 140 are kept, so left stops at 159 and top at 139. The
    // next move is measured from the press again, not from the 1 x 1 widget: 160 + 500 = 660 wide
    // and 140 + 500 = 640 high.
    editor.Move(ShiftKey::Left, 500, 500);
    EXPECT_EQ(layout.Widgets[0], TestWidget("Button", 159, 139, 1, 1, "W"));
    editor.Move(ShiftKey::Left, -500, -500);
    EXPECT_EQ(layout.Widgets[0], TestWidget("Button", -500, -500, 660, 640, "W"));
}

// Off, or away from the handles, the pointer edits exactly as without the option.
TEST_F(EditorTest, HandlesNeedTheShownSelectionAndTheLeftButtonAlone) {
    Place(100, 100, 60, 40);
    editor.Press(ShiftKey::Left, 120, 120);
    editor.Release(100, 100);
    editor.Press(ShiftKey::Left, 159, 139); // inside: a select
    editor.Move(ShiftKey::Left, 200, 200);
    editor.Release(150, 150);
    EXPECT_EQ(layout.Widgets[0], TestWidget("Button", 150, 150, 60, 40, "W"));

    editor.SetShowSelection(true);
    editor.Press(ShiftKey::Left | ShiftKey::Shift, 150, 150); // a handle, but Shift held
    EXPECT_EQ(layout.Widgets.Count(), 2u);                    // the edge is no hit: a creation
    editor.Press(ShiftKey::Left, 150, 150);                   // the new widget's top-left handle
    editor.Move(ShiftKey::Left | ShiftKey::Ctrl, 170, 170);   // a held key pauses the drag
    EXPECT_EQ(layout.Widgets[1].Left, 150);
    // The drag is on the very widget that this Undo removes, so it must not outlive the step.
    editor.Undo();          // ends the drag, and takes the creation back
    editor.Release(10, 10); // moves nothing
    ASSERT_EQ(layout.Widgets.Count(), 1u);
    EXPECT_EQ(layout.Widgets[0], TestWidget("Button", 150, 150, 60, 40, "W"));
}

// A handle is its 5 x 5 pixels and no more: a press one pixel past any of its sides
// selects, creates and moves as it does with the selection not shown.
TEST_F(EditorTest, APressOnePixelOutsideAHandleIsAPressOnTheCanvas) {
    // The handles' centres on the outline 100..159 by 100..139, clockwise from top-left.
    constexpr std::pair<Int16, Int16> centres[] = {{100, 100}, {130, 100}, {159, 100},
                                                   {159, 120}, {159, 139}, {130, 139},
                                                   {100, 139}, {100, 120}};
    // Returns copies of the widgets, since the next run loads an empty list. The selection is
    // hidden again at the end, so that each run starts with the same setting.
    const auto dragFrom = [&](bool shown, Int16 x, Int16 y) {
        editor.Load(WidgetList{}, 0);
        Place(100, 100, 60, 40);
        editor.Press(ShiftKey::Left, 120, 120);
        editor.Release(100, 100);
        editor.SetShowSelection(shown);
        editor.Press(ShiftKey::Left, x, y);
        editor.Move(ShiftKey::Left, Add16(x, 13), Add16(y, -7));
        editor.Release(Add16(x, 13), Add16(y, -7));
        editor.SetShowSelection(false);
        return std::vector<Build>(layout.Widgets.All().begin(), layout.Widgets.All().end());
    };
    // The index is cast to Handle, so centres must keep the order of that enumeration.
    for (std::size_t handle = 0; handle < std::size(centres); ++handle) {
        const auto [x, y] = centres[handle];
        const Build widget = TestWidget("Button", 100, 100, 60, 40, "W");
        // Two opposite corners of the box, 2 from the centre, still hit; 3 along one axis is the
        // first pixel outside.
        EXPECT_EQ(HandleAt(widget, Add16(x, -2), Add16(y, -2)), static_cast<Handle>(handle));
        EXPECT_EQ(HandleAt(widget, Add16(x, 2), Add16(y, 2)), static_cast<Handle>(handle));
        for (const auto& [dx, dy] : {std::pair{-3, 0}, {3, 0}, {0, -3}, {0, 3}}) {
            const Int16 pressX = Add16(x, Wrap16(dx));
            const Int16 pressY = Add16(y, Wrap16(dy));
            SCOPED_TRACE(testing::Message() << "press at " << pressX << "," << pressY);
            EXPECT_EQ(dragFrom(true, pressX, pressY), dragFrom(false, pressX, pressY));
        }
    }
}

TEST_F(EditorTest, AHandleDragEndsWhenACommandSelectsAnotherWidget) {
    Place(100, 100, 60, 40);
    editor.SetShowSelection(true);
    editor.Press(ShiftKey::Left, 120, 120);
    editor.Release(100, 100);
    editor.Press(ShiftKey::Left, 159, 139);
    // Duplicate selects its copy in the middle of the drag. The move after it must not resize the
    // copy, which stays 8 right of and below the original.
    editor.Duplicate();
    editor.Move(ShiftKey::Left, 300, 300);
    EXPECT_EQ(layout.Widgets[1], TestWidget("Button", 108, 108, 60, 40, "Button0"));
}

// On every grid, and on both sides of zero, the dragged sides of a handle drag land on
// the grid and the others stay where they were.
TEST_F(EditorTest, SnappedHandleDragsPutTheDraggedSidesOnTheGrid) {
    const auto onGrid = [](int value, int size) { return ((value % size) + size) % size == 0; };
    for (const Int16 size : {Int16{2}, Int16{8}, Int16{64}}) {
        for (const Int16 origin : {Int16{100}, Int16{-300}}) {
            for (int h = 0; h < 8; ++h) {
                SCOPED_TRACE(testing::Message()
                             << "grid " << size << " at " << origin << " handle " << h);
                editor.Load(WidgetList{}, 0);
                // These offsets and sizes make all four sides odd, such as 103, 253, 105 and 235,
                // so none starts on an even grid and a side found there has been snapped.
                Build& widget = Place(Add16(origin, 3), Add16(origin, 5), 150, 130);
                const Build start = widget;
                // Selected directly and not by a click, whose release would move the corner.
                layout.Select(widget);
                editor.SetShowSelection(true);
                editor.SetGrid({true, size});
                // HandleBoxes goes in the order of Handle, and the first corner plus 2 is the
                // centre of a 5 x 5 box.
                const HandleBox box = HandleBoxes(start)[static_cast<std::size_t>(h)];
                const Int16 x = Wrap16(box.X1 + 2);
                const Int16 y = Wrap16(box.Y1 + 2);
                editor.Press(ShiftKey::Left, x, y);
                editor.Move(ShiftKey::Left, Add16(x, 37), Add16(y, -29));
                const auto handle = static_cast<Handle>(h);
                // A corner handle drags two sides, a middle one a single side. For example, the
                // right edge 253 plus 37 is 290, which becomes 288 on a grid of 8 and 320 on 64.
                const bool left = handle == Handle::TopLeft || handle == Handle::Left ||
                                  handle == Handle::BottomLeft;
                const bool right = handle == Handle::TopRight || handle == Handle::Right ||
                                   handle == Handle::BottomRight;
                const bool top = handle == Handle::TopLeft || handle == Handle::Top ||
                                 handle == Handle::TopRight;
                const bool bottom = handle == Handle::BottomLeft || handle == Handle::Bottom ||
                                    handle == Handle::BottomRight;
                const int x1 = widget.Left, x2 = widget.Left + widget.Width;
                const int y1 = widget.Top, y2 = widget.Top + widget.Height;
                EXPECT_TRUE(left ? onGrid(x1, size) : x1 == start.Left);
                EXPECT_TRUE(right ? onGrid(x2, size) : x2 == start.Left + start.Width);
                EXPECT_TRUE(top ? onGrid(y1, size) : y1 == start.Top);
                EXPECT_TRUE(bottom ? onGrid(y2, size) : y2 == start.Top + start.Height);
                EXPECT_NE(widget, start);
            }
        }
    }
}

namespace {

// One editing session, returned as what it painted and the widgets it left.
std::pair<std::vector<std::string>, std::vector<Build>> Session(bool showSelection) {
    // Each session has a layout, canvas and editor of its own, so the first cannot affect the
    // second. The widgets are copied into the result, as the layout ends with the function.
    Layout layout;
    RecordingCanvas canvas;
    FakeClassList classList;
    FakeTextField textField;
    FakeMessageBoxes messages;
    Editor editor{layout, canvas, classList, textField, messages};
    editor.SetShowSelection(showSelection);
    editor.Press(ShiftKey::Left, 40, 40);
    editor.Release(40, 40);
    editor.Press(ShiftKey::Left, 60, 50); // inside, away from the handles
    editor.Move(ShiftKey::Left, 200, 100);
    editor.Release(200, 100);
    editor.Press(ShiftKey::Right, 210, 110);
    editor.Move(ShiftKey::Right, 240, 130);
    editor.Release(240, 130);
    // A creation on free canvas, taken back and done again, brings Undo and Redo into the
    // comparison.
    editor.Press(ShiftKey::Left, 10, 300);
    editor.Undo();
    editor.Redo();
    return {canvas.Calls, {layout.Widgets.All().begin(), layout.Widgets.All().end()}};
}

} // namespace

// Shown or not, the selection paints nothing on the canvas: away from the handles the
// same events paint the same calls and leave the same widgets.
TEST(ShowSelection, PaintsNothingOnTheCanvasAndEditsAsWithout) {
    EXPECT_EQ(Session(true), Session(false));
}

// A handle drag paints as a resize step does: erase, draw, every widget again.
TEST_F(EditorTest, AHandleDragPaintsAsAResizeStep) {
    Place(100, 100, 60, 40, "A");
    editor.SetShowSelection(true);
    editor.Press(ShiftKey::Left, 120, 120);
    editor.Release(100, 100);
    editor.Press(ShiftKey::Left, 159, 139);
    canvas.Calls.clear();
    editor.Move(ShiftKey::Left, 169, 149);
    // The widget is drawn at its new size by itself and once more among all widgets, so with a
    // single widget the same two calls come twice. The right side is 160 + 10 = 170, and the
    // text's x is 100 + 70 / 2 - 7 / 2 = 132.
    EXPECT_EQ(canvas.Calls, (Calls{"Pen FFFFFF", "Rectangle 100 100 160 140", "Pen 000000",
                                   "StretchDraw 100 100 170 150 Button", "TextOut 132 121 A",
                                   "StretchDraw 100 100 170 150 Button", "TextOut 132 121 A"}));
}
