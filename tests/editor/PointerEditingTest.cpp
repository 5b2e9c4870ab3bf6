/*
 * Checks how presses, moves and releases create, select, move and resize widgets. A table of
 * scenarios gives the widgets at the start, the events and the expected boxes; one parameterised
 * test plays each of them and then probes whether a resize is still going on. The single tests at
 * the end cover the text, class and width of a new widget and the exact canvas calls of each kind
 * of event. Expected sizes rest on the default of 20 pixels plus 8 for each character, and 30 in
 * height.
 */
#include "EditorFixture.h"
#include <cctype>
#include <optional>
#include <ostream>

using namespace vorlentia;
using Calls = std::vector<std::string>;

namespace {

constexpr ShiftState Left = ShiftKey::Left;
constexpr ShiftState Right = ShiftKey::Right;

// One pointer event as the test hands it to the editor. A release has no shift state, so its shift
// stays empty and is not read.
struct Event {
    enum Kind { Press, Move, Release } kind;
    ShiftState shift;
    Int16 x, y;
};

Event Press(ShiftState shift, Int16 x, Int16 y) {
    return {Event::Press, shift, x, y};
}
Event Move(ShiftState shift, Int16 x, Int16 y) {
    return {Event::Move, shift, x, y};
}
Event Release(Int16 x, Int16 y) {
    return {Event::Release, {}, x, y};
}
// A click that does not move: press and release at the same point.
std::vector<Event> Click(ShiftState shift, Int16 x, Int16 y) {
    return {Press(shift, x, y), Release(x, y)};
}

struct Box {
    Int16 left, top, width, height;
    bool operator==(const Box&) const = default;
};
// Lets a failed comparison show boxes as (100,120 76x30).
std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "(" << b.left << "," << b.top << " " << b.width << "x" << b.height << ")";
}

// One row of the table. A press hits when it lies strictly between the left edge and left + width,
// and likewise for the height: with left 100 and width 50, columns 101 to 149 hit. The sum is a
// 16-bit one, so 32760 + 20 becomes -32756 and no column can hit.
struct Scenario {
    const char* name;
    std::vector<Box> before;
    std::vector<Event> events;
    std::vector<Box> after;
    int selected; // index in the list, -1 for none
    // While a resize drag goes on, the selected widget after two more right-button
    // moves, to 1000,1000 and on to 1010,1020; without one they change nothing.
    std::optional<Box> resizedOn = std::nullopt;
};

// GoogleTest calls this to print the parameter, so a failure shows the scenario's name in place of
// its raw bytes.
void PrintTo(const Scenario& s, std::ostream* out) {
    *out << s.name;
}

// Puts several event lists one after the other, so that whole clicks can be combined in a table
// row.
std::vector<Event> Join(std::initializer_list<std::vector<Event>> parts) {
    std::vector<Event> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// New widgets take the proposal, "Button0", "Button1", ...: 76 x 30.
const Scenario Scenarios[] = {
    {"left column misses and creates",
     {{100, 100, 50, 40}},
     Click(Left, 100, 120),
     {{100, 100, 50, 40}, {100, 120, 76, 30}},
     1},
    {"top row misses and creates",
     {{100, 100, 50, 40}},
     Click(Left, 120, 100),
     {{100, 100, 50, 40}, {120, 100, 76, 30}},
     1},
    {"last column and last row hit",
     {{100, 100, 50, 40}},
     Click(Left, 149, 139),
     {{149, 139, 50, 40}},
     0},
    {"right of the last column misses",
     {{100, 100, 50, 40}},
     Click(Left, 150, 120),
     {{100, 100, 50, 40}, {150, 120, 76, 30}},
     1},
    {"below the last row misses",
     {{100, 100, 50, 40}},
     Click(Left, 120, 140),
     {{100, 100, 50, 40}, {120, 140, 76, 30}},
     1},
    {"the right edge wraps past 32767 and the press misses",
     {{32760, 100, 20, 40}},
     Click(Left, 32765, 120),
     {{32760, 100, 20, 40}, {32765, 120, 76, 30}},
     1},
    {"the bottom edge wraps past 32767 and the press misses",
     {{100, 32760, 40, 20}},
     Click(Left, 120, 32765),
     {{100, 32760, 40, 20}, {120, 32765, 76, 30}},
     1},
    {"a widget 1 wide cannot be hit",
     {{10, 10, 1, 50}},
     Click(Left, 11, 20),
     {{10, 10, 1, 50}, {11, 20, 76, 30}},
     1},
    {"overlap: the earliest widget wins",
     {{10, 10, 100, 50}, {20, 20, 100, 50}},
     Click(Left, 30, 30),
     {{30, 30, 100, 50}, {20, 20, 100, 50}},
     0},
    {"clicks keep shifting the corner to the click point",
     {{10, 10, 100, 50}},
     Join({Click(Left, 20, 25), Click(Left, 30, 40)}),
     {{30, 40, 100, 50}},
     0},
    {"left drag: nothing while held, corner jumps at the release",
     {{10, 10, 100, 50}},
     {Press(Left, 20, 25), Move(Left, 300, 200), Release(300, 200)},
     {{300, 200, 100, 50}},
     0},
    {"new widget moves to where the pointer is released",
     {},
     {Press(Left, 50, 60), Move(Left, 70, 80), Release(70, 80)},
     {{70, 80, 76, 30}},
     0},
    {"release far outside the canvas, negative too",
     {{10, 10, 100, 50}},
     {Press(Left, 20, 25), Release(-300, 1200)},
     {{-300, 1200, 100, 50}},
     0},
    {"double click on empty canvas makes two widgets",
     {},
     Join({Click(Left, 50, 60), Click(Left | ShiftKey::Double, 50, 60)}),
     {{50, 60, 76, 30}, {50, 60, 76, 30}},
     1},
    {"right press on empty canvas creates; the first step changes nothing",
     {},
     {Press(Right, 100, 100), Move(Right, 110, 105)},
     {{100, 100, 76, 30}},
     0,
     Box{100, 100, 976, 945}},
    {"right drag grows by the motion since the previous step",
     {},
     {Press(Right, 100, 100), Move(Right, 110, 105), Move(Right, 130, 125), Release(130, 125)},
     {{100, 100, 96, 50}},
     0},
    {"right click on a widget neither moves nor resizes",
     {{10, 10, 100, 50}},
     Click(Right, 50, 30),
     {{10, 10, 100, 50}},
     0},
    {"right press with Shift starts no resize and moves",
     {{10, 10, 100, 50}},
     {Press(Right | ShiftKey::Shift, 50, 30), Move(Right | ShiftKey::Shift, 70, 50),
      Release(50, 30)},
     {{50, 30, 100, 50}},
     0},
    {"right press with Ctrl starts no resize",
     {{10, 10, 100, 50}},
     Click(Right | ShiftKey::Ctrl, 50, 30),
     {{50, 30, 100, 50}},
     0},
    {"right press with Alt starts no resize",
     {{10, 10, 100, 50}},
     Click(Right | ShiftKey::Alt, 50, 30),
     {{50, 30, 100, 50}},
     0},
    {"right press with the left button held starts no resize",
     {{10, 10, 100, 50}},
     Click(Right | ShiftKey::Left, 50, 30),
     {{50, 30, 100, 50}},
     0},
    {"right press flagged as double click starts no resize",
     {{10, 10, 100, 50}},
     Click(Right | ShiftKey::Double, 50, 30),
     {{50, 30, 100, 50}},
     0},
    {"moves without a resize drag do nothing",
     {{10, 10, 100, 50}},
     {Press(Left, 50, 30), Move(Right, 90, 90), Move({}, 95, 95)},
     {{10, 10, 100, 50}},
     0},
    {"a modifier suspends the steps without moving the point they count from",
     {{10, 10, 100, 50}},
     {Press(Right, 50, 30), Move(Right, 60, 40), Move(Right | ShiftKey::Ctrl, 80, 70),
      Move(Right | ShiftKey::Middle, 85, 75)},
     {{10, 10, 110, 60}},
     0,
     Box{10, 10, 1060, 1040}},
    {"after the modifier the next step takes the whole motion",
     {{10, 10, 100, 50}},
     {Press(Right, 50, 30), Move(Right, 60, 40), Move(Right | ShiftKey::Ctrl, 80, 70),
      Move(Right, 90, 80)},
     {{10, 10, 140, 100}},
     0,
     Box{10, 10, 1060, 1040}},
    {"shrinking below zero, then motion ignored until the pointer was inside",
     {{100, 100, 20, 20}},
     {Press(Right, 110, 110), Move(Right, 70, 70), Move(Right, 200, 200), Move(Right, 210, 215)},
     {{100, 100, -10, -5}},
     0,
     Box{100, 100, 790, 800}},
    {"only the axis whose previous position lies inside follows",
     {{100, 100, 50, 50}},
     {Press(Right, 120, 120), Move(Right, 90, 130), Move(Right, 140, 140)},
     {{100, 100, 20, 70}},
     0,
     Box{100, 100, 890, 950}},
    {"a lost right release is ended by the next release, which does not move",
     {{10, 10, 100, 50}},
     {Press(Right, 50, 30), Press(Left, 60, 40), Release(60, 40)},
     {{10, 10, 100, 50}},
     0},
    {"a press never clears a resize drag",
     {{10, 10, 100, 50}},
     {Press(Right, 50, 30), Press(Left, 300, 300)},
     {{10, 10, 100, 50}, {300, 300, 76, 30}},
     1,
     Box{300, 300, 86, 50}},
};

// Each scenario gets a fixture of its own, so it starts with an empty layout, no drag and a
// counter of 0.
class PointerEditing : public EditorTest, public ::testing::WithParamInterface<Scenario> {};

} // namespace

// While a resize goes on, a move with the right button alone adds the motion since the previous
// step, but on each axis only if the previous position lay beyond the left or top edge. A 20 x 20
// widget at 100,100, pressed at 110,110, shrinks to -20 x -20 at 70,70. The move to 200,200
// changes nothing, because 70 is left of 100, and the move to 210,215 adds 10 and 15, giving -10 x
// -5.
TEST_P(PointerEditing, EventSequenceGivesModel) {
    const Scenario& s = GetParam();
    // Placed directly, so the counter stays 0 and the first widget created by a press is Button0,
    // 20 + 7 * 8 = 76 wide.
    for (const Box& b : s.before)
        Place(b.left, b.top, b.width, b.height);
    for (const Event& e : s.events) {
        switch (e.kind) {
        case Event::Press:
            editor.Press(e.shift, e.x, e.y);
            break;
        case Event::Move:
            editor.Move(e.shift, e.x, e.y);
            break;
        case Event::Release:
            editor.Release(e.x, e.y);
            break;
        }
    }
    std::vector<Box> after;
    for (const Build& w : layout.Widgets.All())
        after.push_back({w.Left, w.Top, w.Width, w.Height});
    EXPECT_EQ(after, s.after);
    // An assertion that ends the test, because the lines below dereference the selected widget.
    ASSERT_EQ(layout.HasSelection(), s.selected >= 0);
    if (s.selected >= 0) {
        // Compared by address, since two widgets may have equal boxes, as after the double click.
        EXPECT_EQ(layout.SelectedWidget, &layout.Widgets[static_cast<std::size_t>(s.selected)]);
    }
    if (s.selected < 0)
        return;
    const Build& selected = *layout.SelectedWidget;
    // A copy made before the probing moves; the reference above shows the widget as it is after
    // them.
    const Box unchanged{selected.Left, selected.Top, selected.Width, selected.Height};
    // The first move also brings the previous position beyond both edges, so the second adds 10
    // and 20 whatever the first did. A widget of 110 x 60, last stepped at 60,40, grows to 1050 x
    // 1020 and then to 1060 x 1040. Without a resize drag both moves leave the box alone.
    editor.Move(Right, 1000, 1000);
    editor.Move(Right, 1010, 1020);
    // The extra parentheses keep the macro from splitting the box at its commas.
    EXPECT_EQ((Box{selected.Left, selected.Top, selected.Width, selected.Height}),
              s.resizedOn.value_or(unchanged));
}

INSTANTIATE_TEST_SUITE_P(Sequences, PointerEditing, ::testing::ValuesIn(Scenarios),
                         [](const auto& info) {
                             std::string name;
                             // Test names may hold only letters, digits and underscores, so every
                             // other character becomes an underscore. Scenario names must still
                             // differ after that. The cast is needed because isalnum is undefined
                             // for negative values.
                             for (const char c : std::string(info.param.name))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

TEST_F(EditorTest, CreationTakesTextAndClassPaintsAndProposesTheNextName) {
    classList.Name = "CheckBox";
    classList.Kind = ClassId::CheckBox;
    textField.Content = "Opt";
    // The largest 16-bit value: counting on wraps to -32768, and the next proposal carries the
    // minus sign.
    layout.WidgetCounter = 32767;
    editor.Press(Left, 40, 30);
    ASSERT_EQ(layout.Widgets.Count(), 1u);
    const Build& w = layout.Widgets[0];
    EXPECT_EQ(w.Text, "Opt");
    EXPECT_EQ(w.WidgetClass, ClassId::CheckBox);
    // Three characters give 20 + 3 * 8 = 44.
    EXPECT_EQ(w.Width, 44);
    EXPECT_EQ(w.Height, 30);
    EXPECT_EQ(layout.WidgetCounter, -32768);
    EXPECT_EQ(textField.Content, "CheckBox-32768");
    // The recorded caption of a check box is its text with a 0 after it, 5 pixels right of the
    // corner; the tick box is drawn after it.
    EXPECT_EQ(canvas.Calls, (Calls{"TextOut 45 30 Opt0", "Draw 40 30 Check"}));
}

// The width is counted after the text is cut: 255 characters give 20 + 255 * 8 = 2060, and 300
// give the same instead of 2420.
TEST_F(EditorTest, DefaultWidthFollowsTheTextUpTo255Characters) {
    for (auto [text, width] : {std::pair{std::string(), 20},
                               {std::string(255, 'a'), 2060},
                               {std::string(300, 'b'), 2060}}) {
        // Set in each round, because a creation leaves the next proposed name in the field.
        textField.Content = text;
        // Each press creates a widget although the earlier ones lie at the same corner, since a
        // widget's own left column and top row do not hit.
        editor.Press(Left, 0, 0);
        EXPECT_EQ(layout.SelectedWidget->Width, width);
        EXPECT_EQ(layout.SelectedWidget->Text, text.substr(0, 255));
    }
}

TEST_F(EditorTest, ResizeStepErasesOldSizeDrawsAndRedrawsAll) {
    Place(0, 0, 20, 30, "");
    Place(10, 10, 20, 30, "");
    // The point lies in both widgets; the earlier one in the list is taken.
    editor.Press(Right, 15, 15);
    canvas.Calls.clear();
    // The motion of 10 and 5 makes 20 x 30 into 30 x 35. The old size is erased and the resized
    // widget drawn, then the whole list again, which puts the overlapping second widget back on
    // top.
    editor.Move(Right, 25, 20);
    EXPECT_EQ(canvas.Calls, (Calls{"Pen FFFFFF", "Rectangle 0 0 20 30", "Pen 000000",
                                   "StretchDraw 0 0 30 35 Button", "TextOut 15 13 ",
                                   "StretchDraw 0 0 30 35 Button", "TextOut 15 13 ",
                                   "StretchDraw 10 10 30 40 Button", "TextOut 20 21 "}));
}

TEST_F(EditorTest, ReleaseRedrawsAllThenMovesWithoutAFullRedraw) {
    Place(0, 0, 20, 30, "");
    editor.Press(Left, 5, 5);
    editor.Release(100, 50);
    // All widgets are drawn at their old places first. Then the selected one is erased, moved to
    // the release point and drawn alone.
    EXPECT_EQ(canvas.Calls, (Calls{"StretchDraw 0 0 20 30 Button", "TextOut 10 11 ", "Pen FFFFFF",
                                   "Rectangle 0 0 20 30", "Pen 000000",
                                   "StretchDraw 100 50 120 80 Button", "TextOut 110 61 "}));
}

// A release that ends a resize leaves the corner at 0,0 in spite of the pointer being at 100,50,
// so nothing is erased.
TEST_F(EditorTest, ReleaseEndingAResizeRedrawsAllTwice) {
    Place(0, 0, 20, 30, "");
    editor.Press(Right, 5, 5);
    canvas.Calls.clear();
    editor.Release(100, 50);
    EXPECT_EQ(canvas.Calls, (Calls{"StretchDraw 0 0 20 30 Button", "TextOut 10 11 ",
                                   "StretchDraw 0 0 20 30 Button", "TextOut 10 11 "}));
}
