#include "EditorFixture.h"

using namespace vorlentia;
using Calls = std::vector<std::string>;

namespace {

struct Box {
    Int16 left, top, width, height;
    bool operator==(const Box&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Box& box) {
    return out << box.left << "," << box.top << " " << box.width << "x" << box.height;
}

Box BoxOf(const Build& widget) {
    return {widget.Left, widget.Top, widget.Width, widget.Height};
}

// A, B and C in list order, selected B first, then A, then C.
class ArrangeTest : public EditorTest {
  protected:
    void SetUp() override {
        Build& a = Place(10, 20, 40, 30, "A");
        Build& b = Place(100, 5, 60, 10, "B");
        Build& c = Place(50, 70, 21, 51, "C");
        layout.AddToSelection(b);
        layout.AddToSelection(a);
        layout.AddToSelection(c);
    }

    std::vector<Box> Boxes() const {
        std::vector<Box> boxes;
        for (const Build& widget : layout.Widgets.All())
            boxes.push_back(BoxOf(widget));
        return boxes;
    }
};

struct ArrangeCase {
    const char* name;
    void (*command)(Editor&);
    const char* step;
    Box a, b, c;
};

// B's right edge is 160, bottom 15, centres 130 and 10.
const ArrangeCase ArrangeCases[] = {
    {"left",
     [](Editor& e) { e.AlignLeft(); },
     "Align",
     {100, 20, 40, 30},
     {100, 5, 60, 10},
     {100, 70, 21, 51}},
    {"right",
     [](Editor& e) { e.AlignRight(); },
     "Align",
     {120, 20, 40, 30},
     {100, 5, 60, 10},
     {139, 70, 21, 51}},
    {"top",
     [](Editor& e) { e.AlignTop(); },
     "Align",
     {10, 5, 40, 30},
     {100, 5, 60, 10},
     {50, 5, 21, 51}},
    {"bottom",
     [](Editor& e) { e.AlignBottom(); },
     "Align",
     {10, -15, 40, 30},
     {100, 5, 60, 10},
     {50, -36, 21, 51}},
    {"horizontal centres",
     [](Editor& e) { e.AlignHorizontalCentres(); },
     "Align",
     {110, 20, 40, 30},
     {100, 5, 60, 10},
     {120, 70, 21, 51}},
    {"vertical centres",
     [](Editor& e) { e.AlignVerticalCentres(); },
     "Align",
     {10, -5, 40, 30},
     {100, 5, 60, 10},
     {50, -15, 21, 51}},
    {"same width",
     [](Editor& e) { e.SameWidth(); },
     "Same Size",
     {10, 20, 60, 30},
     {100, 5, 60, 10},
     {50, 70, 60, 51}},
    {"same height",
     [](Editor& e) { e.SameHeight(); },
     "Same Size",
     {10, 20, 40, 10},
     {100, 5, 60, 10},
     {50, 70, 21, 10}},
    {"same size",
     [](Editor& e) { e.SameSize(); },
     "Same Size",
     {10, 20, 60, 10},
     {100, 5, 60, 10},
     {50, 70, 60, 10}},
    // Left to right A, C, B span 10..160 with 29 pixels free: gaps of 14 and 15.
    {"distribute horizontally",
     [](Editor& e) { e.DistributeHorizontally(); },
     "Distribute",
     {10, 20, 40, 30},
     {100, 5, 60, 10},
     {64, 70, 21, 51}},
    // Top to bottom B, A, C span 5..121 with 25 pixels free: gaps of 12 and 13.
    {"distribute vertically",
     [](Editor& e) { e.DistributeVertically(); },
     "Distribute",
     {10, 27, 40, 30},
     {100, 5, 60, 10},
     {50, 70, 21, 51}},
    {"nudge",
     [](Editor& e) { e.Nudge(1, -8); },
     "Move",
     {11, 12, 40, 30},
     {101, -3, 60, 10},
     {51, 62, 21, 51}},
    {"nudge past the end wraps",
     [](Editor& e) { e.Nudge(32767, 0); },
     "Move",
     {-32759, 20, 40, 30},
     {-32669, 5, 60, 10},
     {-32719, 70, 21, 51}},
    {"nudge size",
     [](Editor& e) { e.NudgeSize(8, 1); },
     "Resize",
     {10, 20, 48, 31},
     {100, 5, 68, 11},
     {50, 70, 29, 52}},
    {"shrinking stops at one pixel",
     [](Editor& e) { e.NudgeSize(-50, -20); },
     "Resize",
     {10, 20, 1, 10},
     {100, 5, 10, 1},
     {50, 70, 1, 31}},
};

} // namespace

// Each command is one step that keeps the selection; Undo gives back every widget and
// the selection as they were, Redo the arranged ones.
TEST_F(ArrangeTest, EachCommandIsOneStepOverTheSelection) {
    const std::vector<Box> before = Boxes();
    for (const ArrangeCase& c : ArrangeCases) {
        SCOPED_TRACE(c.name);
        c.command(editor);
        const std::vector<Box> after{c.a, c.b, c.c};
        EXPECT_EQ(Boxes(), after);
        EXPECT_EQ(editor.UndoText(), std::string("Undo ") + c.step);
        const std::vector<Build*> selection = layout.Selection();
        editor.Undo();
        EXPECT_EQ(Boxes(), before);
        EXPECT_FALSE(editor.CanUndo());
        EXPECT_EQ(layout.Selection(), selection);
        editor.Redo();
        EXPECT_EQ(Boxes(), after);
        EXPECT_EQ(layout.Selection(), selection);
        editor.Undo();
    }
}

// The widgets that change are erased and drawn again, then every widget over them.
TEST_F(ArrangeTest, PaintsTheChangedWidgetsThenAll) {
    layout.Widgets[1].Left = 50;
    canvas.Calls.clear();
    editor.AlignLeft();
    EXPECT_EQ(canvas.Calls, (Calls{"Pen FFFFFF", "Rectangle 10 20 50 50", "Pen 000000",
                                   "StretchDraw 50 20 90 50 Button", "TextOut 67 31 A",
                                   "StretchDraw 50 20 90 50 Button", "TextOut 67 31 A",
                                   "StretchDraw 50 5 110 15 Button", "TextOut 77 6 B",
                                   "StretchDraw 50 70 71 121 Button", "TextOut 57 91 C"}));
}

// Widgets that are arranged already make no step; too few selected do nothing at all.
TEST_F(ArrangeTest, NothingToChangeOrTooFewSelectedMakeNoStep) {
    editor.SameWidth();
    editor.Undo();
    layout.Widgets[0].Left = layout.Widgets[2].Left = 100;
    editor.AlignLeft();
    EXPECT_FALSE(editor.CanUndo());
    EXPECT_TRUE(editor.CanDistribute());
    layout.RemoveFromSelection(layout.Widgets[2]);
    EXPECT_TRUE(editor.CanAlign());
    EXPECT_FALSE(editor.CanDistribute());
    const std::vector<Box> before = Boxes();
    editor.DistributeHorizontally();
    editor.DistributeVertically();
    layout.Select(layout.Widgets[0]);
    EXPECT_FALSE(editor.CanAlign());
    for (const ArrangeCase& c : ArrangeCases)
        if (c.step != std::string("Move") && c.step != std::string("Resize"))
            c.command(editor);
    EXPECT_EQ(Boxes(), before);
    EXPECT_FALSE(editor.CanUndo());
    // A single selected widget is nudged all the same.
    editor.Nudge(0, 1);
    EXPECT_EQ(layout.Widgets[0].Top, before[0].top + 1);
    EXPECT_EQ(editor.UndoText(), "Undo Move");
}

// A widget of size zero keeps it when shrunk, since it has no pixel to lose.
TEST_F(EditorTest, NudgeSizeNeverGrowsASizeBelowOneByShrinking) {
    Build& w = Place(0, 0, 0, -3);
    layout.Select(w);
    editor.NudgeSize(-1, -1);
    EXPECT_EQ(BoxOf(w), (Box{0, 0, 0, -3}));
    EXPECT_FALSE(editor.CanUndo());
    editor.NudgeSize(32767, 1);
    EXPECT_EQ(BoxOf(w), (Box{0, 0, 32767, -2}));
}
