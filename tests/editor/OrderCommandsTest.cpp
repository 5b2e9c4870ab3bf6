/*
 * Checks that Reorder moves the selected widget within the list, and that Select picks one by its
 * index. List order is also painting order: index 0 lies at the back and the last index in front.
 * The tests read the order as a string of captions and compare it before and after Undo and Redo.
 */
#include "EditorFixture.h"
#include <tuple>

using namespace vorlentia;
using Calls = std::vector<std::string>;

namespace {

// Joins the captions in list order, so B brought to the front of A B C D reads ACDB.
std::string Texts(const Layout& layout) {
    std::string texts;
    for (const Build& widget : layout.Widgets.All())
        texts += widget.Text;
    return texts;
}

} // namespace

// Four widgets A B C D; the one at `selected` is reordered.
TEST_F(EditorTest, ReorderMovesTheSelectedWidgetAsOneStep) {
    // Order, index of the selected widget, captions afterwards and undo text. In the last four the
    // widget is already at that end, so nothing changes and the undo text stays bare.
    const std::tuple<Editor::Order, std::size_t, std::string, std::string> cases[] = {
        {Editor::Order::ToFront, 1, "ACDB", "Undo Bring to Front"},
        {Editor::Order::ToBack, 2, "CABD", "Undo Send to Back"},
        {Editor::Order::Up, 1, "ACBD", "Undo Move Up"},
        {Editor::Order::Down, 2, "ACBD", "Undo Move Down"},
        {Editor::Order::ToFront, 3, "ABCD", "Undo"},
        {Editor::Order::Up, 3, "ABCD", "Undo"},
        {Editor::Order::ToBack, 0, "ABCD", "Undo"},
        {Editor::Order::Down, 0, "ABCD", "Undo"},
    };
    for (const auto& [order, selected, texts, undoText] : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(order) << " of " << selected);
        layout = {};
        // Clears the undo history too. The previous round ends with a Redo, and its step would
        // otherwise still show where a bare Undo is expected.
        editor.Load({}, 0);
        for (const char* text : {"A", "B", "C", "D"})
            Place(0, 0, 10, 10, text);
        editor.Select(selected);
        // Remembered by caption, since the index changes with the move.
        const std::string moved = layout.SelectedWidget->Text;
        const std::uint64_t revision = editor.Revision();
        editor.Reorder(order);
        EXPECT_EQ(Texts(layout), texts);
        EXPECT_EQ(layout.SelectedWidget->Text, moved);
        EXPECT_EQ(editor.UndoText(), undoText);
        // The revision must change exactly when a step is made.
        EXPECT_EQ(editor.Revision() != revision, undoText != "Undo");
        editor.Undo();
        EXPECT_EQ(Texts(layout), "ABCD");
        EXPECT_EQ(layout.SelectedWidget->Text, moved);
        editor.Redo();
        EXPECT_EQ(Texts(layout), texts);
    }
    EXPECT_EQ(messages.warnings, Calls{});
}

TEST_F(EditorTest, SelectFromTheListMovesNothingAndReorderWithoutSelectionWarns) {
    Place(0, 0, 20, 30, "A");
    Place(40, 0, 20, 30, "B");
    editor.Reorder(Editor::Order::ToFront);
    EXPECT_EQ(messages.warnings, Calls{"nothing selected"});
    editor.Select(0);
    EXPECT_EQ(layout.SelectedWidget, &layout.Widgets[0]);
    EXPECT_FALSE(editor.CanUndo());
    EXPECT_EQ(layout.Widgets[0].Left, 0);
    // Neither the refused Reorder nor the selection from the list paints anything.
    EXPECT_EQ(canvas.Calls, Calls{});
}

// Erased where it was, then every widget in the new order: as Delete and a creation would.
TEST_F(EditorTest, ReorderPaintsAsDeleteAndCreate) {
    Place(0, 0, 20, 30, "A");
    Place(10, 10, 20, 30, "B");
    editor.Select(0);
    editor.Reorder(Editor::Order::ToFront);
    // A is drawn last and so covers B where the two overlap.
    EXPECT_EQ(canvas.Calls, (Calls{"Pen FFFFFF", "Rectangle 0 0 20 30", "Pen 000000",
                                   "StretchDraw 10 10 30 40 Button", "TextOut 17 21 B",
                                   "StretchDraw 0 0 20 30 Button", "TextOut 7 11 A"}));
}
