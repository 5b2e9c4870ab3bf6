/*
 * Drives the editor's property setters and checks three things: the widget's new state, the name
 * of the undo step, and what Undo and Redo bring back. The tests place widgets in the fixture's
 * layout, select them by a press or SelectAll, call a setter, then compare the layout. Selection
 * comes first because the setters act on the selected widgets, and without one they leave no step.
 * A refused or unchanged value is likewise expected to leave the history as it was. The cases that
 * loop reload an empty list each time, so that no step carries over.
 */
#include "EditorFixture.h"

using namespace vorlentia;
using Calls = std::vector<std::string>;
using Property = Editor::Property;

namespace {

// One edit of the selected 50 x 30 button at 10, 20. The whole widget is expected, not just the
// changed field, so a setter that disturbs a neighbouring field fails too.
struct FieldCase {
    const char* name;
    std::function<void(Editor&)> change;
    Build expected;
    const char* undoText;
};

// Takes width before height, as the tests write them, but fills Build with height before width.
// Swapping either order would exchange the two sizes.
Build Geometry(Int16 left, Int16 top, Int16 width, Int16 height, std::string text = "W") {
    return {left, top, height, width, std::move(text), ClassId::Button, {}};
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
        // One Undo must leave nothing more to undo, so every case has to begin with an empty
        // history as well as an empty layout.
        layout = Layout{};
        editor.Load(WidgetList{}, 0);
        Place(10, 20, 50, 30);
        Place(200, 200, 10, 10, "Other");
        // The press falls 5 inside the widget, while the release names the widget's own corner, so
        // the click selects without moving it. A move here would add a second step and fail the
        // CanUndo check below.
        editor.Press(ShiftKey::Left, 15, 25);
        editor.Release(10, 20);
        // Drops the calls made by placing and selecting, so that the indexes below count from the
        // edit itself.
        canvas.Calls.clear();
        c.change(editor);
        EXPECT_EQ(layout.Widgets[0], c.expected);
        EXPECT_EQ(layout.SelectedWidget, &layout.Widgets[0]);
        EXPECT_EQ(editor.UndoText(), c.undoText);
        // Stops the test here if too few calls came, since Calls[1] and back() have no bounds
        // check.
        ASSERT_GE(canvas.Calls.size(), 3u);
        // Rectangle takes corners, not sizes: 10 + 50 = 60 and 20 + 30 = 50.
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
    // The widget is now selected, but 50 and "W" are the values it already has, so neither call
    // may make a step.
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

// Items takes one caption a line; the height, and so the item count, stays.
TEST_F(EditorTest, ItemsSetAnItemListsCaptionsAsOneStep) {
    // A line feed ends a caption rather than separating two: "a\r\nb\r\n" gives two captions, not
    // three, and a lone "\n" gives one empty caption. The carriage return is dropped, and each
    // caption is cut at 255 by itself.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"Match case\nWhole word\nWrap around", {"Match case", "Whole word", "Wrap around"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"\n\nc", {"", "", "c"}},
        {"\n", {""}},
        {std::string(300, 'x') + "\ny", {std::string(255, 'x'), "y"}},
        {"", {}},
    };
    for (const auto& [lines, captions] : cases) {
        layout = Layout{};
        editor.Load(WidgetList{}, 0);
        AddWidget(layout.Widgets, TestWidget("CheckBox", 10, 20, 50, 32, "Opt"));
        editor.Press(ShiftKey::Left, 15, 25);
        editor.Release(10, 20);
        // Written straight into the layout, so it makes no step. It gives Undo something to
        // restore, and makes the empty text of the last case a real change.
        layout.Widgets[0].Items = {"before"};
        editor.SetItems(lines);
        EXPECT_EQ(layout.Widgets[0].Items, captions) << lines;
        EXPECT_EQ(layout.Widgets[0].Height, 32);
        EXPECT_EQ(editor.UndoText(), "Undo Captions");
        editor.Undo();
        EXPECT_EQ(layout.Widgets[0].Items, std::vector<std::string>{"before"});
    }
}

TEST_F(EditorTest, OnlyItemListsTakeCaptions) {
    Place(10, 20, 50, 30);
    editor.Press(ShiftKey::Left, 15, 25);
    editor.Release(10, 20);
    editor.SetItems("a\nb");
    EXPECT_EQ(layout.Widgets[0], Geometry(10, 20, 50, 30));
    EXPECT_FALSE(editor.CanUndo());
}

namespace {

// In list order, which is the order of placing, so position i is the button that select(i) picks.
std::vector<ButtonRole> Roles(const Layout& layout) {
    std::vector<ButtonRole> roles;
    for (const Build& widget : layout.Widgets.All())
        roles.push_back(widget.Role);
    return roles;
}

} // namespace

// A dialog has one default and one cancel button: taking a role takes it from
// the button that had it, in one step that Undo gives back whole.
TEST_F(EditorTest, ARoleMovesFromTheButtonThatHadItInOneStep) {
    using enum ButtonRole;
    for (int i = 0; i < 4; ++i)
        Place(Int16(10 + 100 * i), 20, 50, 30);
    // Buttons stand 100 apart from 10, so button 2 is pressed at 215 and released at its own left,
    // 210.
    const auto select = [&](int i) {
        editor.Press(ShiftKey::Left, Int16(15 + 100 * i), 25);
        editor.Release(Int16(10 + 100 * i), 20);
    };
    select(3);
    editor.SetRole(Default);
    select(0);
    editor.SetRole(Cancel);
    select(1);
    // Button 3 still holds the default role, so this changes two widgets, and the single Undo
    // below must restore both.
    editor.SetRole(Default);
    EXPECT_EQ(Roles(layout), (std::vector{Cancel, Default, None, None}));
    EXPECT_EQ(editor.UndoText(), "Undo Role");
    editor.Undo();
    EXPECT_EQ(Roles(layout), (std::vector{Cancel, None, None, Default}));
    editor.Redo();
    // After the Redo, button 0 cancels and button 1 is the default. Making button 0 the default
    // clears button 1 and leaves no cancel button, as a button holds one role at a time.
    select(0);
    editor.SetRole(Default); // the cancel button becomes the default one
    EXPECT_EQ(Roles(layout), (std::vector{Default, None, None, None}));
    editor.SetRole(None);
    EXPECT_EQ(Roles(layout), (std::vector{None, None, None, None}));
    // A copy of a default button is a plain one.
    editor.SetRole(Default);
    editor.Duplicate();
    EXPECT_EQ(Roles(layout), (std::vector{Default, None, None, None, None}));
}

TEST_F(EditorTest, MnemonicsAreLettersOrDigitsOfButtonsAndAnyWidgetMayBeInsensitive) {
    Place(10, 20, 50, 30, "Ok");
    AddWidget(layout.Widgets, TestWidget("Edit", 200, 20, 50, 30, "e"));
    editor.Press(ShiftKey::Left, 15, 25);
    editor.SetMnemonic('O');
    EXPECT_EQ(layout.Widgets[0].Mnemonic, 'O');
    EXPECT_EQ(editor.UndoText(), "Undo Mnemonic");
    // A refused character leaves the earlier mnemonic in place instead of clearing it. The last
    // one is a byte outside ASCII.
    for (const char bad : {'&', ' ', '\xe9'})
        editor.SetMnemonic(bad);
    EXPECT_EQ(layout.Widgets[0].Mnemonic, 'O');
    // Zero is accepted, though neither letter nor digit, and removes the mnemonic.
    editor.SetMnemonic(0);
    EXPECT_EQ(layout.Widgets[0].Mnemonic, 0);
    editor.Press(ShiftKey::Left, 205, 25);
    editor.SetMnemonic('e');
    editor.SetRole(ButtonRole::Default);
    EXPECT_EQ(layout.Widgets[1].Mnemonic, 0);
    EXPECT_EQ(layout.Widgets[1].Role, ButtonRole::None);
    editor.SetSensitive(false);
    EXPECT_FALSE(layout.Widgets[1].Sensitive);
    EXPECT_EQ(editor.UndoText(), "Undo Sensitive");
    editor.Undo();
    EXPECT_TRUE(layout.Widgets[1].Sensitive);
}

// With several selected, each field goes to the widgets it applies to, as one
// step; the role to the button selected first alone.
TEST_F(EditorTest, TheKeysAndCaptionsOfSeveralSelectedWidgetsAreOneStep) {
    Place(10, 20, 50, 30, "Ok");
    AddWidget(layout.Widgets, TestWidget("CheckBox", 100, 20, 50, 32, "c"));
    Place(200, 20, 50, 30, "No");
    editor.SelectAll();
    editor.SetSensitive(false);
    EXPECT_EQ(editor.UndoText(), "Undo Sensitive");
    for (const Build& widget : layout.Widgets.All())
        EXPECT_FALSE(widget.Sensitive);
    // Both buttons take the same letter, and "Ok" does not even contain it. The check box between
    // them is passed over.
    editor.SetMnemonic('N');
    EXPECT_EQ(layout.Widgets[0].Mnemonic, 'N');
    EXPECT_EQ(layout.Widgets[1].Mnemonic, 0);
    EXPECT_EQ(layout.Widgets[2].Mnemonic, 'N');
    editor.SetItems("a\nb");
    EXPECT_EQ(layout.Widgets[1].Items, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(layout.Widgets[0].Items.empty());
    editor.SetRole(ButtonRole::Cancel);
    EXPECT_EQ(Roles(layout), (std::vector{ButtonRole::Cancel, ButtonRole::None, ButtonRole::None}));
    EXPECT_EQ(layout.SelectionCount(), 3u);
    // Four steps were made. Three Undos take back the role, the captions and the mnemonics, and
    // leave the widgets insensitive.
    editor.Undo();
    editor.Undo();
    editor.Undo();
    EXPECT_EQ(layout.Widgets[2].Mnemonic, 0);
    EXPECT_EQ(layout.SelectionCount(), 3u);
}

// A side's anchor is set for every selected widget as one step, their other
// sides as they were.
TEST_F(EditorTest, AnAnchorIsOneStepForEverySelectedWidget) {
    // The first three flags are left, top and right. Only the top is set here, so this widget
    // differs from the default, which has left and top.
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
    // The first widget has no left anchor already, so only the second changes, which is still
    // enough for a step.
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
