/*
 * Checks that the editor's revision and its OnChange notice follow edits of the layout, and stay
 * put for selecting, refreshing and commands that are declined or have no selection. A table lists
 * the steps, each with whether it counts as a change, and one loop runs them on the fixture's
 * single editor, setting up the layout anew before each. A second test covers Load, with what it
 * paints and the name it proposes.
 */
#include "EditorFixture.h"
#include <functional>

using namespace vorlentia;

namespace {

// act gets the message boxes as well, so that a step can choose the answer New will receive; the
// loop sets it to No beforehand.
struct Edit {
    const char* what;
    std::function<void(Editor&, FakeMessageBoxes&)> act;
    bool changes;
};

// Each step starts from one Button W at (10, 10), 40 x 30, nothing selected.
const Edit Edits[] = {
    {"a press on free space creates",
     [](Editor& e, FakeMessageBoxes&) { e.Press(ShiftKey::Left, 100, 100); }, true},
    {"a press on a widget only selects",
     [](Editor& e, FakeMessageBoxes&) { e.Press(ShiftKey::Left, 20, 20); }, false},
    {"a release elsewhere moves",
     [](Editor& e, FakeMessageBoxes&) {
         e.Press(ShiftKey::Left, 20, 20);
         e.Release(25, 20);
     },
     true},
    {"a right drag with travel resizes",
     [](Editor& e, FakeMessageBoxes&) {
         e.Press(ShiftKey::Right, 20, 20);
         e.Move(ShiftKey::Right, 30, 20);
     },
     true},
    {"a right drag without travel",
     [](Editor& e, FakeMessageBoxes&) {
         e.Press(ShiftKey::Right, 20, 20);
         e.Move(ShiftKey::Right, 20, 20);
     },
     false},
    {"rename with a selection",
     [](Editor& e, FakeMessageBoxes&) {
         e.Press(ShiftKey::Left, 20, 20);
         e.Rename();
     },
     true},
    {"rename without a selection", [](Editor& e, FakeMessageBoxes&) { e.Rename(); }, false},
    {"delete with a selection",
     [](Editor& e, FakeMessageBoxes&) {
         e.Press(ShiftKey::Left, 20, 20);
         e.Delete();
     },
     true},
    {"delete without a selection", [](Editor& e, FakeMessageBoxes&) { e.Delete(); }, false},
    {"new answered No", [](Editor& e, FakeMessageBoxes&) { EXPECT_FALSE(e.New()); }, false},
    {"new answered Yes",
     [](Editor& e, FakeMessageBoxes& m) {
         m.answer = true;
         EXPECT_TRUE(e.New());
     },
     true},
    {"refresh", [](Editor& e, FakeMessageBoxes&) { e.Refresh(); }, false},
    {"load", [](Editor& e, FakeMessageBoxes&) { e.Load(WidgetList(), 5); }, true},
};

class Revision : public EditorTest {};

} // namespace

TEST_F(Revision, ChangesWithEveryEditOfWidgetsOrCounterAndNothingElse) {
    for (const Edit& step : Edits) {
        layout.Widgets.Clear();
        layout.ClearSelection();
        messages.answer = false;
        Place(10, 10, 40, 30);
        int notified = 0;
        // notified is a new variable in each pass, so OnChange has to be set again to count into
        // it.
        editor.OnChange = [&] { ++notified; };
        // Read after Place, so that the step alone can make the difference.
        const auto before = editor.Revision();
        step.act(editor, messages);
        EXPECT_EQ(editor.Revision() != before, step.changes) << step.what;
        EXPECT_EQ(notified > 0, step.changes) << step.what;
    }
}

TEST_F(Revision, LoadReplacesTheLayoutAndProposesWithTheNewCounter) {
    Place(10, 10, 40, 30);
    // Selects the old widget, so that Load has a selection to drop.
    editor.Press(ShiftKey::Left, 20, 20);
    WidgetList loaded;
    auto widget = NewBuild(200, 100, "Opened", ClassId::Label);
    loaded.Append(std::move(widget));
    canvas.Calls.clear();
    editor.Load(std::move(loaded), 17);
    EXPECT_FALSE(layout.HasSelection());
    ASSERT_EQ(layout.Widgets.Count(), 1u);
    EXPECT_EQ(layout.Widgets[0].Text, "Opened");
    EXPECT_EQ(layout.WidgetCounter, 17);
    EXPECT_EQ(textField.Content, "Button17");
    ASSERT_FALSE(canvas.Calls.empty());
    // The repaint ends with the loaded widget; Opened is 42 wide and starts 21 left of the middle,
    // 234.
    EXPECT_EQ(canvas.Calls.back(), "TextOut 213 111 Opened");
}
