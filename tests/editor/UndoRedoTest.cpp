#include "EditorFixture.h"
#include "support/FakeClipboard.h"
#include "support/NullCanvas.h"
#include <cctype>
#include <ostream>

using namespace vorlentia;
using Calls = std::vector<std::string>;

namespace {

constexpr ShiftState Left = ShiftKey::Left;
constexpr ShiftState Right = ShiftKey::Right;

struct Event {
    enum Kind { Press, Move, Release, Rename, Delete, NewYes, NewNo } kind;
    ShiftState shift{};
    Int16 x = 0, y = 0;
    std::string text{};
};

Event Press(ShiftState shift, Int16 x, Int16 y) {
    return {Event::Press, shift, x, y};
}
Event Move(Int16 x, Int16 y) {
    return {Event::Move, Right, x, y};
}
Event Release(Int16 x, Int16 y) {
    return {Event::Release, {}, x, y};
}
Event Rename(std::string text) {
    return {Event::Rename, {}, 0, 0, std::move(text)};
}
const Event Delete{Event::Delete};
const Event NewYes{Event::NewYes};
const Event NewNo{Event::NewNo};

// What the user does in one go, and whether it must be one step of the history.
struct Action {
    bool step;
    std::vector<Event> events;
};
Action Step(std::vector<Event> events) {
    return {true, std::move(events)};
}
Action NoStep(std::vector<Event> events) {
    return {false, std::move(events)};
}

struct Box {
    Int16 left, top, width, height;
};

struct Scenario {
    const char* name;
    std::vector<Box> before;
    std::vector<Action> actions;
};

void PrintTo(const Scenario& s, std::ostream* out) {
    *out << s.name;
}

// The layout as the user can tell it: every value in list order, and which is selected.
struct State {
    std::vector<Build> widgets;
    std::ptrdiff_t selected;
    bool operator==(const State&) const = default;
};

void PrintTo(const State& s, std::ostream* out) {
    for (const Build& w : s.widgets)
        *out << "(" << w.Left << "," << w.Top << " " << w.Width << "x" << w.Height << " " << w.Text
             << ") ";
    *out << "selected " << s.selected;
}

const Scenario Scenarios[] = {
    {"every kind of step",
     {},
     {
         Step({Press(Left, 40, 30)}),
         NoStep({Release(40, 30)}),
         Step({Press(Left, 300, 200)}),
         NoStep({Release(300, 200)}),
         NoStep({Press(Left, 50, 40)}),
         Step({Release(120, 90)}),
         Step({Rename("Renamed")}),
         NoStep({Press(Right, 310, 210)}),
         Step({Move(320, 215), Move(340, 230), Move(335, 250)}),
         NoStep({Release(335, 250)}),
         Step({Delete}),
         Step({Press(Left, 500, 300)}),
         NoStep({Release(500, 300)}),
         Step({NewYes}),
     }},
    {"deleted widgets come back in their places",
     {{0, 0, 50, 50}, {50, 50, 100, 100}, {20, 20, 100, 20}},
     {
         NoStep({Press(Left, 60, 60)}),
         Step({Delete}),
         NoStep({Press(Left, 30, 30)}),
         Step({Delete}),
         Step({Press(Left, 400, 300)}),
         Step({Release(5, 5)}),
     }},
    {"what changes nothing records nothing",
     {{10, 10, 100, 50}},
     {
         NoStep({Delete, Rename("none selected")}),
         NoStep({Press(Left, 20, 25), Release(10, 10)}),
         NoStep({Rename("W")}),
         NoStep({NewNo}),
         NoStep({Press(Right, 20, 25), Move(40, 45), Move(20, 25), Release(20, 25)}),
     }},
    {"a drag back to its start in the middle of the history",
     {{10, 10, 100, 50}},
     {
         NoStep({Press(Left, 20, 25)}),
         Step({Release(30, 30)}),
         NoStep({Press(Right, 40, 40), Move(60, 50), Move(40, 40)}),
     }},
    {"a right press that creates, then its drag: two steps",
     {},
     {
         Step({Press(Right, 100, 100)}),
         Step({Move(110, 105), Move(130, 125)}),
         NoStep({Release(130, 125)}),
     }},
    {"a lost release: the next press ends the drag's step",
     {{10, 10, 100, 50}},
     {
         NoStep({Press(Right, 50, 30)}),
         Step({Move(60, 40)}),
         Step({Press(Left, 300, 300)}),
         Step({Move(310, 310), Move(320, 330)}),
         NoStep({Release(320, 330)}),
         Step({NewYes}),
         NoStep({NewYes}),
     }},
};

// An editor of its own for each run.
struct Editing {
    Layout layout;
    NullCanvas canvas;
    FakeClassList classList;
    FakeTextField textField;
    FakeMessageBoxes messages;
    Editor editor{layout, canvas, classList, textField, messages};

    explicit Editing(const std::vector<Box>& boxes) {
        for (const Box& b : boxes) {
            auto widget = NewBuild(b.left, b.top, "W", ClassId::Button);
            widget->Width = b.width;
            widget->Height = b.height;
            layout.Widgets.Append(std::move(widget));
        }
    }

    State Now() const {
        std::vector<Build> widgets(layout.Widgets.All().begin(), layout.Widgets.All().end());
        return {widgets, layout.HasSelection() ? layout.Widgets.IndexOf(layout.SelectedWidget) : -1};
    }

    void Do(const Event& e) {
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
        case Event::Rename:
            textField.Content = e.text;
            editor.Rename();
            break;
        case Event::Delete:
            editor.Delete();
            break;
        case Event::NewYes:
        case Event::NewNo:
            messages.answer = e.kind == Event::NewYes;
            editor.New();
            break;
        }
    }
};

class UndoRedo : public ::testing::TestWithParam<Scenario> {};

} // namespace

// After every prefix of the actions (some end inside a resize drag), Undo walks back
// through the state before each step to the start, and Redo forward through the state
// after each step to the end; the counter and the proposal stay as they are.
TEST_P(UndoRedo, EveryPrefixUndoesToTheStartAndRedoesToTheEnd) {
    const Scenario& s = GetParam();
    for (std::size_t prefix = 0; prefix <= s.actions.size(); ++prefix) {
        SCOPED_TRACE("after " + std::to_string(prefix) + " actions");
        Editing run(s.before);
        std::vector<std::pair<State, State>> steps;
        for (std::size_t i = 0; i < prefix; ++i) {
            const State before = run.Now();
            for (const Event& e : s.actions[i].events)
                run.Do(e);
            if (s.actions[i].step)
                steps.emplace_back(before, run.Now());
            else
                ASSERT_EQ(run.Now().widgets, before.widgets) << "action " << i;
        }
        const Int16 counter = run.layout.WidgetCounter;
        const std::string proposal = run.textField.Content;
        for (std::size_t i = steps.size(); i-- > 0;) {
            ASSERT_TRUE(run.editor.CanUndo()) << "step " << i;
            run.editor.Undo();
            ASSERT_EQ(run.Now(), steps[i].first) << "undo of step " << i;
        }
        EXPECT_FALSE(run.editor.CanUndo());
        run.editor.Undo();
        EXPECT_EQ(run.Now(), steps.empty() ? run.Now() : steps.front().first);
        for (std::size_t i = 0; i < steps.size(); ++i) {
            ASSERT_TRUE(run.editor.CanRedo()) << "step " << i;
            run.editor.Redo();
            ASSERT_EQ(run.Now(), steps[i].second) << "redo of step " << i;
        }
        EXPECT_FALSE(run.editor.CanRedo());
        EXPECT_EQ(run.layout.WidgetCounter, counter);
        EXPECT_EQ(run.textField.Content, proposal);
        EXPECT_TRUE(run.messages.confirmations.size() <= prefix);
    }
}

INSTANTIATE_TEST_SUITE_P(Sequences, UndoRedo, ::testing::ValuesIn(Scenarios), [](const auto& info) {
    std::string name;
    for (const char c : std::string(info.param.name))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

TEST_F(EditorTest, UndoClearsTheCanvasAndPaintsEveryWidget) {
    Place(0, 0, 20, 30, "");
    editor.Press(Left, 300, 300);
    editor.Press(Left, 10, 10);
    editor.Delete();
    canvas.Calls.clear();
    editor.Undo();
    EXPECT_EQ(canvas.Calls,
              (Calls{"Rectangle 0 0 800 400", "Pen FFFFFF", "Rectangle 0 0 20 30", "Pen 000000",
                     "Pen FFFFFF", "Rectangle 300 300 376 330", "Pen 000000",
                     "StretchDraw 0 0 20 30 Button", "TextOut 10 11 ",
                     "StretchDraw 300 300 376 330 Button", "TextOut 314 311 Button0"}));
    EXPECT_EQ(layout.SelectedWidget, &layout.Widgets[0]);
    canvas.Calls.clear();
    editor.Redo();
    EXPECT_EQ(
        canvas.Calls,
        (Calls{"Rectangle 0 0 800 400", "Pen FFFFFF", "Rectangle 300 300 376 330", "Pen 000000",
               "StretchDraw 300 300 376 330 Button", "TextOut 314 311 Button0"}));
    EXPECT_FALSE(layout.HasSelection());
    EXPECT_TRUE(messages.warnings.empty());
}

TEST_F(EditorTest, UndoDuringAResizeDragEndsTheDrag) {
    Place(10, 10, 100, 50);
    editor.Press(Right, 50, 30);
    editor.Move(Right, 70, 40);
    editor.Undo();
    EXPECT_FALSE(DragGoesOn(editor, canvas));
    editor.Move(Right, 90, 60);
    editor.Release(90, 60);
    EXPECT_EQ(layout.Widgets[0].Left, 10);
    EXPECT_EQ(layout.Widgets[0].Width, 100);
    EXPECT_EQ(layout.Widgets[0].Height, 50);
    // The next click moves as ever.
    editor.Press(Left, 20, 20);
    editor.Release(30, 35);
    EXPECT_EQ(layout.Widgets[0].Left, 30);
    EXPECT_EQ(layout.Widgets[0].Top, 35);
    editor.Undo();
    editor.Redo();
    EXPECT_EQ(layout.Widgets[0].Left, 30);
    // The drag's step was dropped by the move; before it, nothing is left to undo.
    editor.Undo();
    EXPECT_FALSE(editor.CanUndo());
}

TEST_F(EditorTest, RedoDuringALostReleaseEndsTheDragToo) {
    Place(10, 10, 100, 50);
    editor.Press(Left, 20, 20);
    editor.Release(40, 40);
    editor.Undo();
    editor.Press(Right, 50, 30);
    editor.Redo();
    EXPECT_FALSE(DragGoesOn(editor, canvas));
    EXPECT_EQ(layout.Widgets[0].Left, 40);
    editor.Release(300, 300);
    EXPECT_EQ(layout.Widgets[0].Left, 40);
}

TEST_F(EditorTest, ANewStepAfterUndoDropsWhatCouldBeRedone) {
    EXPECT_FALSE(editor.CanUndo());
    EXPECT_FALSE(editor.CanRedo());
    editor.Press(Left, 10, 10);
    editor.Press(Left, 200, 10);
    editor.Undo();
    EXPECT_TRUE(editor.CanUndo());
    EXPECT_TRUE(editor.CanRedo());
    editor.Press(Left, 400, 10);
    EXPECT_FALSE(editor.CanRedo());
    editor.Undo();
    editor.Undo();
    EXPECT_EQ(layout.Widgets.Count(), 0u);
    editor.Redo();
    editor.Redo();
    ASSERT_EQ(layout.Widgets.Count(), 2u);
    EXPECT_EQ(layout.Widgets[1].Left, 400);
    EXPECT_EQ(layout.Widgets[1].Text, "Button2");
    EXPECT_EQ(layout.WidgetCounter, 3);
}

TEST_F(EditorTest, TheHistoryKeepsTheNewest1000Steps) {
    Place(0, 0, 100, 100);
    for (Int16 i = 1; i <= 1001; ++i) {
        editor.Press(Left, i, i);
        editor.Release(i, i);
    }
    int undone = 0;
    while (editor.CanUndo()) {
        editor.Undo();
        ++undone;
    }
    EXPECT_EQ(undone, 1000);
    EXPECT_EQ(layout.Widgets[0].Left, 1);
}

// Two layouts of 60,000 widgets replaced one after the other hold more records than
// the history keeps: the older step goes.
TEST_F(EditorTest, TheHistoryDropsOldStepsBeyondItsRecords) {
    std::vector<Build> first(60'000), second(60'000);
    second.front().Text = "second";
    editor.ReplaceAll(first);
    editor.ReplaceAll(second);
    ASSERT_EQ(layout.Widgets.Count(), 60'000u);
    EXPECT_EQ(layout.Widgets[0].Text, "second");
    editor.Undo();
    EXPECT_EQ(layout.Widgets[0].Text, "");
    EXPECT_FALSE(editor.CanUndo());
    editor.Redo();
    EXPECT_EQ(layout.Widgets[0].Text, "second");
}

TEST_F(EditorTest, ReplaceAllIsOneStepAndSelectsNothing) {
    Place(0, 0, 20, 30, "old");
    editor.Press(Left, 5, 5);
    std::vector<Build> widgets(2);
    widgets[1].Text = "new";
    editor.ReplaceAll(widgets);
    EXPECT_EQ(canvas.Calls, Calls{});
    ASSERT_EQ(layout.Widgets.Count(), 2u);
    EXPECT_EQ(layout.Widgets[1].Text, "new");
    EXPECT_FALSE(layout.HasSelection());
    editor.ReplaceAll(widgets);
    editor.Undo();
    ASSERT_EQ(layout.Widgets.Count(), 1u);
    EXPECT_EQ(layout.Widgets[0].Text, "old");
    EXPECT_EQ(layout.SelectedWidget, &layout.Widgets[0]);
    EXPECT_FALSE(editor.CanUndo());
}

TEST_F(EditorTest, TheMarkTellsWhenTheLayoutIsBackWhereItWas) {
    const auto start = editor.Revision();
    editor.Press(Left, 10, 10);
    const auto saved = editor.Revision();
    EXPECT_NE(saved, start);
    editor.Undo();
    EXPECT_EQ(editor.Revision(), start);
    editor.Redo();
    EXPECT_EQ(editor.Revision(), saved);
    editor.Undo();
    editor.Press(Left, 10, 10);
    EXPECT_NE(editor.Revision(), saved);
    EXPECT_NE(editor.Revision(), start);

    // Within a drag every change is a new state.
    editor.Press(Right, 20, 20);
    editor.Move(Right, 30, 30);
    const auto during = editor.Revision();
    editor.Move(Right, 40, 40);
    EXPECT_NE(editor.Revision(), during);
    editor.Release(40, 40);
    editor.Undo();
    EXPECT_NE(editor.Revision(), during);
}

// A press on free canvas makes a widget; Undo with the button still down takes it back
// and selects the widget before, which the release must leave where it is.
TEST_F(EditorTest, UndoDuringALeftPressEndsThePressAndItsReleaseMovesNothing) {
    Place(10, 10, 100, 50);
    editor.Press(Left, 20, 20);
    editor.Release(20, 20);
    editor.Press(Left, 300, 200);
    editor.Undo();
    ASSERT_EQ(layout.Widgets.Count(), 1u);
    EXPECT_EQ(layout.SelectedWidget, &layout.Widgets[0]);
    editor.Release(400, 300);
    EXPECT_EQ(layout.Widgets[0].Left, 20);
    EXPECT_EQ(layout.Widgets[0].Top, 20);
    EXPECT_TRUE(editor.CanRedo());
    // The next click moves as ever.
    editor.Press(Left, 30, 30);
    editor.Release(50, 60);
    EXPECT_EQ(layout.Widgets[0].Left, 50);
}

// Whoever is told of a change sees the state after it, within a resize drag too; a
// drag back to where it began is the state before it.
TEST_F(EditorTest, EveryNotificationSeesTheMarkAfterTheEvent) {
    Place(10, 10, 100, 50);
    std::vector<std::uint64_t> seen;
    editor.OnChange = [&] { seen.push_back(editor.Revision()); };
    const auto start = editor.Revision();
    editor.Press(Right, 50, 30);
    editor.Move(Right, 70, 40);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NE(seen.back(), start);
    EXPECT_EQ(seen.back(), editor.Revision());
    editor.Move(Right, 50, 30);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen.back(), start);
    EXPECT_FALSE(editor.CanUndo());
    editor.Release(50, 30);
    EXPECT_EQ(editor.Revision(), start);

    editor.Press(Right, 50, 30);
    editor.Move(Right, 90, 60);
    editor.Release(90, 60);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_NE(seen.back(), start);
    EXPECT_EQ(editor.Revision(), seen.back());
}

// Load starts a fresh history in a new document; File > New starts a new document that
// undoing it leaves again.
TEST_F(EditorTest, LoadForgetsTheHistoryAndNewStartsADocumentThatUndoLeaves) {
    editor.Press(Left, 10, 10);
    const auto before = editor.Document();
    WidgetList loaded;
    loaded.Append(NewBuild(200, 100, "Opened", ClassId::Label));
    editor.Load(std::move(loaded), 4);
    EXPECT_FALSE(editor.CanUndo());
    EXPECT_FALSE(editor.CanRedo());
    EXPECT_NE(editor.Document(), before);
    editor.Undo();
    EXPECT_EQ(layout.Widgets.Count(), 1u);

    const auto opened = editor.Document();
    editor.Press(Left, 10, 10);
    EXPECT_EQ(editor.Document(), opened);
    messages.answer = true;
    ASSERT_TRUE(editor.New());
    const auto emptied = editor.Document();
    EXPECT_NE(emptied, opened);
    editor.Undo();
    EXPECT_EQ(editor.Document(), opened);
    editor.Redo();
    EXPECT_EQ(editor.Document(), emptied);
}

// The step of File > New may leave the history when it is the oldest; its document stays.
TEST_F(EditorTest, TheDocumentOutlivesItsNewStepInTheHistory) {
    Place(0, 0, 100, 100);
    messages.answer = true;
    ASSERT_TRUE(editor.New());
    const auto emptied = editor.Document();
    Place(0, 0, 100, 100);
    for (Int16 i = 1; i <= 1000; ++i) {
        editor.Press(Left, i, i);
        editor.Release(i, i);
    }
    EXPECT_EQ(editor.Document(), emptied);
    while (editor.CanUndo())
        editor.Undo();
    EXPECT_EQ(editor.Document(), emptied);
}

namespace {

// A layout of a million widgets, on a canvas that paints nothing, with a
// clipboard for Copy and Paste: the largest layout an editing session is sized for.
// The first widget lies alone at the top left, the others further in.
class HugeLayout : public ::testing::Test {
  protected:
    static constexpr std::size_t Widgets = 1'000'000;

    HugeLayout() {
        WidgetList widgets;
        AddWidget(widgets, "Button", "First", 0, 0, 20, 10);
        for (std::size_t i = 1; i < Widgets; ++i)
            AddWidget(widgets, "Button", "W", Int16(100 + i % 500), Int16(100 + i % 300), 20, 10);
        editor.Load(std::move(widgets), 1);
        messages.answer = true;
    }

    // Selects the first widget and copies it, without moving it.
    void CopyFirst() {
        editor.Press(Left, 1, 1);
        editor.Release(0, 0);
        ASSERT_EQ(layout.SelectedWidget->Text, "First");
        editor.Copy(clipboard);
    }

    // Undoes every step, returning how many there were.
    int UndoAll() {
        int undone = 0;
        while (editor.CanUndo()) {
            editor.Undo();
            ++undone;
        }
        return undone;
    }

    Layout layout;
    NullCanvas canvas;
    FakeClassList classList;
    FakeTextField textField;
    FakeMessageBoxes messages;
    FakeClipboard clipboard;
    Editor editor{layout, canvas, classList, textField, messages};
};

} // namespace

// Delete and Paste hold one widget each, however large the layout, so a million
// widgets leave every such step in the history.
TEST_F(HugeLayout, DeleteAndPasteKeepTheirStepsSmall) {
    CopyFirst();
    editor.Delete();
    for (int i = 0; i < 9; ++i)
        editor.Paste(clipboard);
    EXPECT_EQ(layout.Widgets.Count(), Widgets - 1 + 9);
    EXPECT_EQ(UndoAll(), 10);
    EXPECT_EQ(layout.Widgets.Count(), Widgets);
    EXPECT_EQ(layout.Widgets[0].Text, "First");
}

// File > New holds every widget it took away: beyond the history's records, it
// drops the older steps and, being the newest, stays alone, so it can be undone.
// The next change drops it, which leaves the history within its records again.
TEST_F(HugeLayout, NewStaysAsTheNewestChangeAloneAndGoesAtTheNext) {
    CopyFirst();
    editor.Delete();
    ASSERT_TRUE(editor.New());
    EXPECT_EQ(UndoAll(), 1);
    EXPECT_EQ(layout.Widgets.Count(), Widgets - 1);

    editor.Redo();
    editor.Paste(clipboard);
    EXPECT_EQ(UndoAll(), 1);
    EXPECT_EQ(layout.Widgets.Count(), 0u);
}
