/*
 * Checks how a widget is copied, cut, duplicated and pasted, and which step names Undo and Redo
 * show. The tests select by pointer presses, pass the selected widget through a FakeClipboard and
 * then compare the layout, the recorded canvas calls and the undo texts. Place adds a widget
 * without advancing WidgetCounter, whereas a creating press, a duplicate and a paste each advance
 * it by one. The numbers in the expected names follow from that.
 */
#include "EditorFixture.h"
#include "support/FakeClipboard.h"

using namespace vorlentia;
using Calls = std::vector<std::string>;

namespace {

class ClipboardTest : public EditorTest {
  protected:
    // A CheckBox made by a click and then resized, selected.
    Build& CheckBox() {
        classList.Name = "CheckBox";
        classList.Kind = ClassId::CheckBox;
        textField.Content = "CheckBox0";
        // The press creates the widget and takes the counter from 0 to 1; releasing at the same
        // point leaves its corner at 40,50.
        editor.Press(ShiftKey::Left, 40, 50);
        editor.Release(40, 50);
        // A new widget is 30 high, so 64 tells a copied size from a default one.
        editor.SetProperty(Editor::Property::Height, 64);
        return *layout.SelectedWidget;
    }

    FakeClipboard clipboard;
};

} // namespace

TEST_F(ClipboardTest, CommandsOnTheSelectionWarnWithoutOne) {
    Place(0, 0, 20, 30);
    // The unary plus turns each lambda into a plain function pointer. Without it the three would
    // have different types and could not share one braced list.
    for (auto command :
         {+[](Editor&e, Clipboard&c) { e.Copy(c); }, +[](Editor&e, Clipboard&c) { e.Cut(c); },
          +[](Editor&e, Clipboard&) { e.Duplicate(); }})
        command(editor, clipboard);
    EXPECT_EQ(messages.warnings,
              (Calls{"nothing selected", "nothing selected", "nothing selected"}));
    EXPECT_TRUE(clipboard.Held.empty());
    EXPECT_EQ(layout.Widgets.Count(), 1u);
    EXPECT_FALSE(editor.CanUndo());
}

TEST_F(ClipboardTest, DuplicateOfACheckBoxKeepsItsSizeAndTakesTheClassesNextName) {
    // Taken by value, so the later comparisons do not depend on what Duplicate does to the list.
    const Build original = CheckBox();
    classList.Name = "Label"; // the field's class is not the duplicate's
    canvas.Calls.clear();
    editor.Duplicate();
    ASSERT_EQ(layout.Widgets.Count(), 2u);
    const Build& copy = layout.Widgets[1];
    EXPECT_EQ(layout.SelectedWidget, &copy);
    // The counter stood at 1 after the original, so the copy takes 1 and leaves 2 for the next
    // proposal. That proposal uses the class now in the class list, hence Label2 and not
    // CheckBox2.
    EXPECT_EQ(copy.Text, "CheckBox1");
    EXPECT_EQ(copy.WidgetClass, ClassId::CheckBox);
    EXPECT_EQ(copy.Left, original.Left + 8);
    EXPECT_EQ(copy.Top, original.Top + 8);
    EXPECT_EQ(copy.Width, original.Width);
    EXPECT_EQ(copy.Height, 64);
    EXPECT_EQ(layout.WidgetCounter, 2);
    EXPECT_EQ(textField.Content, "Label2");
    // Drawn over the canvas as a click's new widget is: nothing erased.
    EXPECT_EQ(canvas.Calls.front(), "TextOut 53 58 CheckBox10");
    EXPECT_EQ(editor.UndoText(), "Undo Duplicate");
    editor.Undo();
    EXPECT_EQ(layout.Widgets.Count(), 1u);
    EXPECT_EQ(layout.SelectedWidget, &layout.Widgets[0]);
    EXPECT_EQ(editor.RedoText(), "Redo Duplicate");
}

// Button7 was placed directly, so the counter is still 0. The press at 300,300 takes 0 and the
// paste takes 1. The paste lands 8 pixels right of and below the original, at 108,68, although the
// last press was elsewhere.
TEST_F(ClipboardTest, PasteInTheSameEditorLandsBesideTheOriginal) {
    Build& original = Place(100, 60, 50, 30, "Button7");
    editor.Press(ShiftKey::Left, 110, 70);
    editor.Copy(clipboard);
    EXPECT_EQ(clipboard.Held, std::vector<Build>{original});
    editor.Press(ShiftKey::Left, 300, 300); // a new widget elsewhere
    editor.Paste(clipboard);
    ASSERT_EQ(layout.Widgets.Count(), 3u);
    EXPECT_EQ(layout.Widgets[2].Left, 108);
    EXPECT_EQ(layout.Widgets[2].Top, 68);
    EXPECT_EQ(layout.Widgets[2].Text, "Button1");
    EXPECT_EQ(layout.SelectedWidget, &layout.Widgets[2]);
    EXPECT_EQ(editor.UndoText(), "Undo Paste");
}

TEST_F(ClipboardTest, PasteBetweenTwoEditorsLandsAtTheLastPressAndNamesAfresh) {
    Place(100, 60, 50, 30, "Button7");
    editor.Press(ShiftKey::Left, 110, 70);
    editor.Copy(clipboard);

    Layout otherLayout;
    // A counter unlike the first editor's shows whose numbering a paste uses: the press below
    // takes 41, the paste 42, and 43 is proposed next.
    otherLayout.WidgetCounter = 41;
    RecordingCanvas otherCanvas;
    FakeTextField otherText;
    Editor other{otherLayout, otherCanvas, classList, otherText, messages};
    // The press on the empty canvas creates a widget and sets the point where the paste lands. The
    // release ends the resize drag that the right button began.
    other.Press(ShiftKey::Right, 20, 25);
    other.Release(20, 25);
    other.Paste(clipboard);
    ASSERT_EQ(otherLayout.Widgets.Count(), 2u);
    const Build& pasted = otherLayout.Widgets[1];
    EXPECT_EQ(pasted.Left, 20);
    EXPECT_EQ(pasted.Top, 25);
    EXPECT_EQ(pasted.Width, 50);
    EXPECT_EQ(pasted.Text, "Button42");
    EXPECT_EQ(otherLayout.WidgetCounter, 43);
    EXPECT_EQ(otherText.Content, "Button43");
    EXPECT_EQ(layout.Widgets.Count(), 1u);
}

// Unlike Copy and Cut without a selection, this gives no warning.
TEST_F(ClipboardTest, PasteWithoutAWidgetOnTheClipboardDoesNothing) {
    editor.Paste(clipboard);
    EXPECT_EQ(layout.Widgets.Count(), 0u);
    EXPECT_FALSE(editor.CanUndo());
    EXPECT_EQ(messages.warnings, Calls{});
}

TEST_F(ClipboardTest, CutCopiesAndDeletesAsOneStep) {
    Place(0, 0, 20, 30, "A");
    Place(40, 40, 20, 30, "B");
    editor.Press(ShiftKey::Left, 45, 45);
    canvas.Calls.clear();
    editor.Cut(clipboard);
    ASSERT_EQ(clipboard.Held.size(), 1u);
    EXPECT_EQ(clipboard.Held[0].Text, "B");
    ASSERT_EQ(layout.Widgets.Count(), 1u);
    EXPECT_FALSE(layout.HasSelection());
    // Only B's box is erased, then the remaining widgets are drawn again.
    EXPECT_EQ(canvas.Calls, (Calls{"Pen FFFFFF", "Rectangle 40 40 60 70", "Pen 000000",
                                   "StretchDraw 0 0 20 30 Button", "TextOut 7 11 A"}));
    EXPECT_EQ(editor.UndoText(), "Undo Cut");
    editor.Undo();
    EXPECT_EQ(layout.Widgets.Count(), 2u);
    EXPECT_EQ(layout.SelectedWidget, &layout.Widgets[1]);
}

TEST_F(ClipboardTest, UndoEntriesNameTheirStep) {
    EXPECT_EQ(editor.UndoText(), "Undo");
    EXPECT_EQ(editor.RedoText(), "Redo");
    // The order matters, since each step works on what the one before left behind.
    const std::pair<std::function<void()>, std::string> steps[] = {
        {[&] { editor.Press(ShiftKey::Left, 10, 10); }, "Create"},
        {[&] { editor.Release(30, 30); }, "Move"},
        {[&] {
             // The release above moved the corner to 30,30, so this press hits the widget. It
             // starts the resize without a step of its own; the move then makes one.
             editor.Press(ShiftKey::Right, 35, 35);
             editor.Move(ShiftKey::Right, 45, 45);
         },
         "Resize"},
        {[&] {
             textField.Content = "Other";
             editor.Rename();
         },
         "Rename"},
        {[&] { editor.Delete(); }, "Delete"},
        {[&] { editor.Press(ShiftKey::Left, 50, 50); }, "Create"},
        {[&] {
             // New empties the layout only when the question is answered with yes.
             messages.answer = true;
             editor.New();
         },
         "New"},
    };
    for (const auto& [act, name] : steps) {
        act();
        EXPECT_EQ(editor.UndoText(), "Undo " + name);
    }
    // Undone from the last to the first, each step must turn up as the one to redo. The bare text
    // at the end shows that no step made a second entry.
    for (auto step = std::rbegin(steps); step != std::rend(steps); ++step) {
        editor.Undo();
        EXPECT_EQ(editor.RedoText(), "Redo " + step->second);
    }
    EXPECT_EQ(editor.UndoText(), "Undo");
}
