/*
 * Drives the editor with pointer events and commands on several selected widgets, and checks their
 * places, the order of the selection and the undo steps. Gestures is a table of event lists built
 * by Click, Drag and Join, and one parameterized test replays them on widgets A, B and C. The
 * fixture SeveralSelected serves the commands: it selects C before A, so that results in list
 * order can be told from results in selection order.
 */
#include "EditorFixture.h"
#include "support/FakeClipboard.h"
#include <cctype>
#include <ostream>

using namespace vorlentia;
using Calls = std::vector<std::string>;

namespace {

constexpr ShiftState Left = ShiftKey::Left;
constexpr ShiftState CtrlLeft = ShiftKey::Left | ShiftKey::Ctrl;

// shift has no effect on a release, since Release takes a point alone.
struct Event {
    enum Kind { Press, Move, Release } kind;
    ShiftState shift;
    Int16 x, y;
};

std::vector<Event> Click(ShiftState shift, Int16 x, Int16 y) {
    return {{Event::Press, shift, x, y}, {Event::Release, {}, x, y}};
}

std::vector<Event> Drag(ShiftState shift, Int16 x1, Int16 y1, Int16 x2, Int16 y2) {
    return {
        {Event::Press, shift, x1, y1}, {Event::Move, shift, x2, y2}, {Event::Release, {}, x2, y2}};
}

std::vector<Event> Join(std::initializer_list<std::vector<Event>> parts) {
    std::vector<Event> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Pairs a corner's two numbers so that one EXPECT_EQ compares both; the operator below lets a
// failure print them.
struct Box {
    Int16 left, top;
    bool operator==(const Box&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Box& box) {
    return out << box.left << "," << box.top;
}

// The table's numbers follow from the pixels. A covers 10..49 by 10..39, so a band corner at 49,39
// still touches it, while 140 is one column past B's 100..139. A drag of the selected widgets adds
// the travel: 115,25 to 135,20 is +20,-5, so A goes from 10,10 to 30,5. A plain click on a widget
// not selected puts its corner at the release point, even without travel.
struct Gesture {
    const char* name;
    bool showSelection;
    std::vector<Event> events;
    std::vector<Box> after;               // the corners of A, B, C and any new widget
    std::vector<std::ptrdiff_t> selected; // list positions, the first selected first
    const char* step;                     // the last step, "" for none
};

// A at 10,10, B at 100,10 and C at 10,100, each 40 x 30.
const Gesture Gestures[] = {
    {"Ctrl clicks add",
     true,
     Join({Click(CtrlLeft, 110, 20), Click(CtrlLeft, 20, 20)}),
     {{10, 10}, {100, 10}, {10, 100}},
     {1, 0},
     ""},
    {"a second Ctrl click takes out, the next becomes first",
     true,
     Join({Click(CtrlLeft, 20, 20), Click(CtrlLeft, 110, 20), Click(CtrlLeft, 20, 110),
           Click(CtrlLeft, 20, 20)}),
     {{10, 10}, {100, 10}, {10, 100}},
     {1, 2},
     ""},
    {"a Ctrl drag from free canvas selects what the band touches",
     true,
     Join({Click(CtrlLeft, 20, 110), Drag(CtrlLeft, 200, 5, 49, 39)}),
     {{10, 10}, {100, 10}, {10, 100}},
     {2, 0, 1},
     ""},
    {"a band that touches nothing selects nothing more",
     true,
     Drag(CtrlLeft, 200, 5, 140, 45),
     {{10, 10}, {100, 10}, {10, 100}},
     {},
     ""},
    {"a drag from a selected widget moves them all by the travel",
     true,
     Join({Click(CtrlLeft, 20, 20), Click(CtrlLeft, 110, 20), Drag(Left, 115, 25, 135, 20)}),
     {{30, 5}, {120, 5}, {10, 100}},
     {0, 1},
     "Move"},
    {"a click without travel selects that one alone",
     true,
     Join({Click(CtrlLeft, 20, 20), Click(CtrlLeft, 110, 20), Click(Left, 115, 25)}),
     {{10, 10}, {100, 10}, {10, 100}},
     {1},
     ""},
    {"a double click counts as a click",
     true,
     Join({Click(CtrlLeft, 20, 20), Click(CtrlLeft, 110, 20),
           Click(ShiftKey::Left | ShiftKey::Double, 115, 25)}),
     {{10, 10}, {100, 10}, {10, 100}},
     {1},
     ""},
    {"a click on one not selected moves its corner as always",
     true,
     Join({Click(CtrlLeft, 20, 20), Click(CtrlLeft, 110, 20), Click(Left, 25, 115)}),
     {{10, 10}, {100, 10}, {25, 115}},
     {2},
     "Move"},
    {"with Show Selection off a Ctrl click selects and moves",
     false,
     Join({Click(CtrlLeft, 110, 20), Click(CtrlLeft, 20, 20)}),
     {{20, 20}, {110, 20}, {10, 100}},
     {0},
     "Move"},
    {"with Show Selection off a Ctrl drag from free canvas creates",
     false,
     Drag(CtrlLeft, 200, 5, 300, 50),
     {{10, 10}, {100, 10}, {10, 100}, {300, 50}},
     {3},
     "Move"},
};

// GoogleTest finds this by the argument's type and prints the name in place of the struct's bytes.
void PrintTo(const Gesture& gesture, std::ostream* out) {
    *out << gesture.name;
}

class SelectionGestures : public EditorTest, public testing::WithParamInterface<Gesture> {};

} // namespace

TEST_P(SelectionGestures, EndWithTheseWidgetsAndSelection) {
    const Gesture& g = GetParam();
    // Place adds no undo step, so after a gesture that merely selects, the undo text has no step
    // name.
    Place(10, 10, 40, 30, "A");
    Place(100, 10, 40, 30, "B");
    Place(10, 100, 40, 30, "C");
    editor.SetShowSelection(g.showSelection);
    for (const Event& e : g.events) {
        if (e.kind == Event::Press)
            editor.Press(e.shift, e.x, e.y);
        else if (e.kind == Event::Move)
            editor.Move(e.shift, e.x, e.y);
        else
            editor.Release(e.x, e.y);
    }
    std::vector<Box> corners;
    for (const Build& widget : layout.Widgets.All())
        corners.push_back({widget.Left, widget.Top});
    EXPECT_EQ(corners, g.after);
    std::vector<std::ptrdiff_t> selected;
    for (const Build* widget : layout.Selection())
        selected.push_back(layout.Widgets.IndexOf(widget));
    EXPECT_EQ(selected, g.selected);
    EXPECT_EQ(editor.UndoText(), *g.step ? std::string("Undo ") + g.step : "Undo");
    EXPECT_FALSE(editor.RubberBand());
}

INSTANTIATE_TEST_SUITE_P(Editor, SelectionGestures, testing::ValuesIn(Gestures),
                         [](const testing::TestParamInfo<Gesture>& info) {
                             // GoogleTest takes no spaces or punctuation in these names, so
                             // letters and digits alone are kept: "Ctrl clicks add" becomes
                             // Ctrlclicksadd. Two gestures must not come out with the same name.
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             return name;
                         });

// The band follows the pointer while the button is down, for the canvas to show it.
TEST_F(EditorTest, TheBandFollowsThePointer) {
    editor.SetShowSelection(true);
    editor.Press(CtrlLeft, 200, 5);
    editor.Move(CtrlLeft, 150, 45);
    ASSERT_TRUE(editor.RubberBand());
    // X1 stays at the press while Y2 goes with the pointer.
    EXPECT_EQ(editor.RubberBand()->X1, 200);
    EXPECT_EQ(editor.RubberBand()->Y2, 45);
    editor.Undo(); // a press ends with Undo
    EXPECT_FALSE(editor.RubberBand());
}

// The first selected widget's corner lands on the grid; the others keep their offsets.
TEST_F(EditorTest, AGroupDragSnapsTheFirstWidget) {
    // Both references are read again after the drag, so they have to stay valid as the list grows.
    Build& a = Place(10, 10, 40, 30, "A");
    Build& b = Place(103, 17, 40, 30, "B");
    layout.AddToSelection(a);
    layout.AddToSelection(b);
    editor.SetShowSelection(true);
    editor.SetGrid({true, 8});
    editor.Press(Left, 20, 20);
    // The travel of 11, 7 would take A to 21, 17, which snaps to 24, 16. That makes the travel 14,
    // 6 for both, and B goes from 103, 17 to 117, 23, off the grid.
    editor.Release(31, 27);
    EXPECT_EQ((Box{a.Left, a.Top}), (Box{24, 16}));
    EXPECT_EQ((Box{b.Left, b.Top}), (Box{117, 23}));
}

TEST_F(EditorTest, SelectAllTakesTheListInOrderAndIsNoStep) {
    Place(0, 0, 10, 10);
    Place(20, 0, 10, 10);
    // The second widget is selected beforehand, to show that SelectAll starts the order again from
    // the list.
    layout.Select(layout.Widgets[1]);
    editor.SelectAll();
    EXPECT_EQ(layout.Selection(), (std::vector<Build*>{&layout.Widgets[0], &layout.Widgets[1]}));
    EXPECT_FALSE(editor.CanUndo());
}

namespace {

// A, B, C, D; C and A selected, in that order.
class SeveralSelected : public EditorTest {
  protected:
    // Count grows with each Place, so the left sides are 0, 10, 20 and 30.
    void SetUp() override {
        for (const char* text : {"A", "B", "C", "D"})
            Place(static_cast<Int16>(10 * layout.Widgets.Count()), 0, 10, 10, text);
        layout.AddToSelection(layout.Widgets[2]);
        layout.AddToSelection(layout.Widgets[0]);
    }

    std::string Texts() const {
        std::string texts;
        for (const Build& widget : layout.Widgets.All())
            texts += widget.Text + " ";
        return texts;
    }

    std::string SelectedTexts() const {
        std::string texts;
        for (const Build* widget : layout.Selection())
            texts += widget->Text + " ";
        return texts;
    }

    FakeClipboard clipboard;
};

} // namespace

// Each is erased, then the rest painted again, as one step.
TEST_F(SeveralSelected, DeleteAndCutRemoveThemAllAsOneStep) {
    // Cut runs on the layout that Undo brought back after Delete. The calls are cleared first so
    // that this command's alone are compared.
    for (const bool cut : {false, true}) {
        SCOPED_TRACE(cut ? "Cut" : "Delete");
        canvas.Calls.clear();
        cut ? editor.Cut(clipboard) : editor.Delete();
        EXPECT_EQ(Texts(), "B D ");
        // A at 0 is erased before C at 20, in list order though C was selected first; then the
        // remaining B and D are drawn.
        EXPECT_EQ(canvas.Calls,
                  (Calls{"Pen FFFFFF", "Rectangle 0 0 10 10", "Pen 000000", "Pen FFFFFF",
                         "Rectangle 20 0 30 10", "Pen 000000", "StretchDraw 10 0 20 10 Button",
                         "TextOut 12 1 B", "StretchDraw 30 0 40 10 Button", "TextOut 32 1 D"}));
        EXPECT_FALSE(layout.HasSelection());
        editor.Undo();
        EXPECT_EQ(Texts(), "A B C D ");
        EXPECT_EQ(SelectedTexts(), "C A ");
        EXPECT_FALSE(editor.CanUndo());
    }
    // Held was filled in the Cut pass, since Delete is given no clipboard.
    ASSERT_EQ(clipboard.Held.size(), 2u);
    EXPECT_EQ(clipboard.Held[0].Text, "A");
    EXPECT_EQ(clipboard.Held[1].Text, "C");
}

// Copies go in list order, so which one lies over which stays; pasted, they are
// named afresh and become the selection.
TEST_F(SeveralSelected, CopyAndPasteTakeThemInListOrder) {
    // From 7 the new names are Button7 and Button8, and the counter ends at 9. The copies land 8
    // right of their originals: 0 goes to 8 and 20 to 28.
    layout.WidgetCounter = 7;
    editor.Copy(clipboard);
    editor.Paste(clipboard);
    EXPECT_EQ(Texts(), "A B C D Button7 Button8 ");
    EXPECT_EQ(SelectedTexts(), "Button7 Button8 ");
    EXPECT_EQ(layout.Widgets[4].Left, 8);
    EXPECT_EQ(layout.Widgets[5].Left, 28);
    EXPECT_EQ(layout.WidgetCounter, 9);
    editor.Undo();
    EXPECT_EQ(Texts(), "A B C D ");
    EXPECT_EQ(SelectedTexts(), "C A ");
    editor.Duplicate(); // the counter counts creations, undone or not
    EXPECT_EQ(Texts(), "A B C D Button9 Button10 ");
    EXPECT_EQ(editor.UndoText(), "Undo Duplicate");
}

// From another editor, the first one's corner goes to the last press and the rest
// keep their places to it.
TEST_F(SeveralSelected, PasteFromElsewhereKeepsTheirPlacesToOneAnother) {
    // Filled by hand and not by Copy, so the editor takes the widgets as coming from elsewhere and
    // places them by the last press, not by the offset of 8.
    clipboard.Held = {layout.Widgets[1], layout.Widgets[3]};
    // This press on free canvas creates a fifth widget, so the pasted two are at positions 5 and
    // 6. B goes from 10 to 100, and D, 20 to its right, to 120.
    editor.Press(ShiftKey::Right, 100, 200);
    editor.Release(100, 200);
    editor.Paste(clipboard);
    ASSERT_EQ(layout.Widgets.Count(), 7u);
    EXPECT_EQ((Box{layout.Widgets[5].Left, layout.Widgets[5].Top}), (Box{100, 200}));
    EXPECT_EQ((Box{layout.Widgets[6].Left, layout.Widgets[6].Top}), (Box{120, 200}));
}

TEST_F(SeveralSelected, PropertiesApplyToAllOfThemAsOneStep) {
    // Each of the two calls is one step for A and C together, so two Undos take back everything; B
    // between them keeps its top of 0.
    editor.SetProperty(Editor::Property::Top, 50);
    editor.SetText("Same");
    EXPECT_EQ(Texts(), "Same B Same D ");
    EXPECT_EQ(layout.Widgets[0].Top, 50);
    EXPECT_EQ(layout.Widgets[1].Top, 0);
    EXPECT_EQ(layout.Widgets[2].Top, 50);
    editor.Undo();
    editor.Undo();
    EXPECT_EQ(layout.Widgets[2].Top, 0);
    EXPECT_FALSE(editor.CanUndo());
}
