/*
 * Checks Rename, Delete, New and Refresh by their effect on the layout, the warnings and the exact
 * order of canvas calls. The commands work on the selected widget, which the tests choose by a
 * press that hits or creates one. Erasing shows as a white pen, a rectangle over the old box and a
 * black pen; the widgets are then drawn in list order. Two tests also follow a resize drag that
 * outlives the widget it began on.
 */
#include "EditorFixture.h"

using namespace vorlentia;
using Calls = std::vector<std::string>;

TEST_F(EditorTest, RenameAndDeleteWithoutSelectionOnlyWarn) {
    Place(0, 0, 20, 30);
    editor.Rename();
    editor.Delete();
    EXPECT_EQ(messages.warnings, (Calls{"nothing selected", "nothing selected"}));
    EXPECT_EQ(layout.Widgets.Count(), 1u);
    EXPECT_EQ(layout.Widgets[0].Text, "W");
    EXPECT_EQ(canvas.Calls, Calls{});
}

TEST_F(EditorTest, RenameChangesTheTextAloneAndRedrawsAll) {
    Build& other = Place(0, 0, 20, 30, "");
    editor.Press(ShiftKey::Left, 30, 30);
    Build& renamed = *layout.SelectedWidget;
    textField.Content = "B123456789AB";
    canvas.Calls.clear();
    editor.Rename();
    EXPECT_EQ(renamed.Text, "B123456789AB");
    // The width stays that of the seven characters of Button0, 20 + 7 * 8 = 76. A widget created
    // with the new text would be 116 wide.
    EXPECT_EQ(renamed.Width, 76);
    EXPECT_EQ(renamed.Height, 30);
    EXPECT_EQ(layout.SelectedWidget, &renamed);
    EXPECT_EQ(other.Text, "");
    EXPECT_EQ(textField.Content, "B123456789AB");
    // The caption is still centred in the old width: its twelve characters start 42 pixels left of
    // the middle at 68, which gives 26.
    EXPECT_EQ(
        canvas.Calls,
        (Calls{"Pen FFFFFF", "Rectangle 30 30 106 60", "Pen 000000", "StretchDraw 0 0 20 30 Button",
               "TextOut 10 11 ", "StretchDraw 30 30 106 60 Button", "TextOut 26 41 B123456789AB"}));
}

TEST_F(EditorTest, RenameTakesEmptyAndCutsLongTexts) {
    editor.Press(ShiftKey::Left, 0, 0);
    textField.Content = "";
    editor.Rename();
    EXPECT_EQ(layout.Widgets[0].Text, "");
    textField.Content = std::string(300, 'r');
    editor.Rename();
    EXPECT_EQ(layout.Widgets[0].Text, std::string(255, 'r'));
}

// All three widgets have the same text, so a deletion that searched by text would take the first
// one.
TEST_F(EditorTest, DeleteRemovesThatVeryRecordKeepsOrderAndClearsSelection) {
    Build& first = Place(0, 0, 100, 100, "Same");
    Place(50, 50, 100, 100, "Same");
    Build& third = Place(20, 20, 30, 30, "Same");
    // The second is hit where the first does not reach.
    editor.Press(ShiftKey::Left, 120, 120);
    canvas.Calls.clear();
    editor.Delete();
    ASSERT_EQ(layout.Widgets.Count(), 2u);
    // Comparing addresses shows that the remaining widgets are the same objects and were not
    // copied into new places.
    EXPECT_EQ(&layout.Widgets[0], &first);
    EXPECT_EQ(&layout.Widgets[1], &third);
    EXPECT_FALSE(layout.HasSelection());
    EXPECT_EQ(canvas.Calls, (Calls{"Pen FFFFFF", "Rectangle 50 50 150 150", "Pen 000000",
                                   "StretchDraw 0 0 100 100 Button", "TextOut 36 46 Same",
                                   "StretchDraw 20 20 50 50 Button", "TextOut 21 31 Same"}));
    editor.Delete();
    EXPECT_EQ(messages.warnings, Calls{"nothing selected"});
    EXPECT_EQ(layout.Widgets.Count(), 2u);
}

TEST_F(EditorTest, ReleaseAfterDeleteOnlyRedraws) {
    Place(0, 0, 20, 30, "");
    editor.Press(ShiftKey::Right, 5, 5);
    // Creates and selects a second widget while the resize begun on the first is still on; a press
    // does not end it.
    editor.Press(ShiftKey::Left, 200, 200);
    editor.Delete();
    canvas.Calls.clear();
    editor.Release(7, 7);
    EXPECT_EQ(canvas.Calls, (Calls{"StretchDraw 0 0 20 30 Button", "TextOut 10 11 "}));
    // The lost resize drag goes on until a release finds a selection.
    EXPECT_EQ(layout.Widgets[0].Left, 0);
    // A press with the left button alone starts no resize, so a repaint here comes from the drag
    // begun before the deletion.
    editor.Press(ShiftKey::Left, 5, 5);
    EXPECT_TRUE(DragGoesOn(editor, canvas));
}

TEST_F(EditorTest, NewAnsweredYesEmptiesTheLayoutButKeepsTheCounter) {
    // The right press also starts a resize drag. New does not end it, which the last check shows
    // on a widget created afterwards.
    editor.Press(ShiftKey::Right, 10, 10);
    editor.Press(ShiftKey::Left, 300, 300);
    editor.Press(ShiftKey::Left, 500, 300);
    messages.answer = true;
    canvas.Calls.clear();
    editor.New();
    EXPECT_EQ(messages.confirmations, Calls{"Are you sure"});
    EXPECT_EQ(layout.Widgets.Count(), 0u);
    EXPECT_FALSE(layout.HasSelection());
    // Three creations brought the counter to 3. It is not set back, so later names do not repeat
    // those of the discarded widgets.
    EXPECT_EQ(layout.WidgetCounter, 3);
    EXPECT_EQ(textField.Content, "Button3");
    EXPECT_EQ(canvas.Calls, Calls{"Rectangle 0 0 800 400"});
    editor.Press(ShiftKey::Left, 50, 50);
    EXPECT_TRUE(DragGoesOn(editor, canvas));
}

TEST_F(EditorTest, NewAnsweredNoBlanksTheCanvasAndKeepsEverything) {
    Place(0, 0, 20, 30);
    editor.Press(ShiftKey::Left, 300, 300);
    Build* selected = layout.SelectedWidget;
    messages.answer = false;
    canvas.Calls.clear();
    editor.New();
    EXPECT_EQ(layout.Widgets.Count(), 2u);
    EXPECT_EQ(layout.SelectedWidget, selected);
    EXPECT_TRUE(layout.HasSelection());
    // The canvas is blanked before the answer counts, and the boxes of both widgets are erased
    // too. Nothing is drawn again until the Refresh below.
    EXPECT_EQ(canvas.Calls,
              (Calls{"Rectangle 0 0 800 400", "Pen FFFFFF", "Rectangle 0 0 20 30", "Pen 000000",
                     "Pen FFFFFF", "Rectangle 300 300 376 330", "Pen 000000"}));
    canvas.Calls.clear();
    editor.Refresh();
    EXPECT_EQ(canvas.Calls,
              (Calls{"StretchDraw 0 0 20 30 Button", "TextOut 7 11 W",
                     "StretchDraw 300 300 376 330 Button", "TextOut 314 311 Button0"}));
}

TEST_F(EditorTest, RefreshOnAnEmptyLayoutPaintsNothing) {
    editor.Refresh();
    EXPECT_EQ(canvas.Calls, Calls{});
}
