#include "EditorFixture.h"

using namespace vorlentia;
using Calls = std::vector<std::string>;
using Property = Editor::Property;

namespace {

struct FieldCase {
    const char* name;
    std::function<void(Editor&)> change;
    Build expected;
    const char* undoText;
};

Build Geometry(Int16 left, Int16 top, Int16 width, Int16 height, std::string text = "W") {
    return {left, top, height, width, std::move(text), ClassId::Button};
}

} // namespace

// Each field of the Properties window is one step, painted as a pointer edit is.
TEST_F(EditorTest, EachPropertyChangeIsOneNamedStep) {
    const FieldCase cases[] = {
        {"left", [](Editor& e) { e.SetProperty(Property::Left, -40); }, Geometry(-40, 20, 50, 30),
         "Undo Move"},
        {"top", [](Editor& e) { e.SetProperty(Property::Top, 300); }, Geometry(10, 300, 50, 30),
         "Undo Move"},
        {"width", [](Editor& e) { e.SetProperty(Property::Width, 7); }, Geometry(10, 20, 7, 30),
         "Undo Resize"},
        {"height", [](Editor& e) { e.SetProperty(Property::Height, 32767); },
         Geometry(10, 20, 50, 32767), "Undo Resize"},
        {"text keeps the width", [](Editor& e) { e.SetText("A much longer name"); },
         Geometry(10, 20, 50, 30, "A much longer name"), "Undo Rename"},
        {"text is cut at 255", [](Editor& e) { e.SetText(std::string(300, 't')); },
         Geometry(10, 20, 50, 30, std::string(255, 't')), "Undo Rename"},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.name);
        layout = Layout{};
        editor.Load(WidgetList{}, 0);
        Place(10, 20, 50, 30);
        Place(200, 200, 10, 10, "Other");
        editor.Press(ShiftKey::Left, 15, 25);
        editor.Release(10, 20);
        canvas.Calls.clear();
        c.change(editor);
        EXPECT_EQ(layout.Widgets[0], c.expected);
        EXPECT_EQ(layout.SelectedWidget, &layout.Widgets[0]);
        EXPECT_EQ(editor.UndoText(), c.undoText);
        ASSERT_GE(canvas.Calls.size(), 3u);
        EXPECT_EQ(canvas.Calls[1], "Rectangle 10 20 60 50");     // the old place erased first
        EXPECT_EQ(canvas.Calls.back(), "TextOut 188 201 Other"); // then all drawn again
        editor.Undo();
        EXPECT_EQ(layout.Widgets[0], Geometry(10, 20, 50, 30));
        EXPECT_FALSE(editor.CanUndo());
        editor.Redo();
        EXPECT_EQ(layout.Widgets[0], c.expected);
    }
}

TEST_F(EditorTest, PropertiesChangeNothingWithoutASelectionOrANewValue) {
    Place(10, 20, 50, 30);
    editor.SetProperty(Property::Left, 5);
    editor.SetText("X");
    EXPECT_EQ(layout.Widgets[0], Geometry(10, 20, 50, 30));
    editor.Press(ShiftKey::Left, 15, 25);
    editor.Release(10, 20);
    editor.SetProperty(Property::Width, 50);
    editor.SetText("W");
    EXPECT_FALSE(editor.CanUndo());
    EXPECT_EQ(messages.warnings, Calls{});
}

// Typed values are the user's own: the grid does not move them.
TEST_F(EditorTest, PropertiesAreNotSnapped) {
    editor.SetGrid({true, 8});
    Place(16, 16, 40, 40);
    editor.Press(ShiftKey::Left, 20, 20);
    editor.SetProperty(Property::Left, 13);
    editor.SetProperty(Property::Width, 13);
    EXPECT_EQ(layout.Widgets[0], Geometry(13, 16, 13, 40));
}

// A side's anchor is set for every selected widget as one step, their other
// sides as they were.
TEST_F(EditorTest, AnAnchorIsOneStepForEverySelectedWidget) {
    Place(10, 20, 50, 30).Anchored = {false, true, false, false};
    Place(100, 20, 50, 30);
    editor.SetAnchor(Editor::Side::Right, true);
    EXPECT_FALSE(editor.CanUndo()); // nothing selected
    editor.SelectAll();
    editor.SetAnchor(Editor::Side::Top, true);
    EXPECT_FALSE(editor.CanUndo()); // every one has it already
    editor.SetAnchor(Editor::Side::Right, true);
    EXPECT_EQ(layout.Widgets[0].Anchored, (Anchors{false, true, true, false}));
    EXPECT_EQ(layout.Widgets[1].Anchored, (Anchors{true, true, true, false}));
    EXPECT_EQ(editor.UndoText(), "Undo Anchors");
    editor.SetAnchor(Editor::Side::Left, false);
    EXPECT_EQ(layout.Widgets[1].Anchored, (Anchors{false, true, true, false}));
    editor.Undo();
    editor.Undo();
    EXPECT_EQ(layout.Widgets[0].Anchored, (Anchors{false, true, false, false}));
    EXPECT_EQ(layout.Widgets[1].Anchored, DefaultAnchors);
    EXPECT_FALSE(editor.CanUndo());
    editor.Redo();
    EXPECT_EQ(layout.Widgets[1].Anchored, (Anchors{true, true, true, false}));
}
