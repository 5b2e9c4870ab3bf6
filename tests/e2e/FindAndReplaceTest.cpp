#include "MainWindow.h"
#include "Session.h"
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

using namespace e2e;

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The Find and Replace dialog both scripts compose, in list order: two labels, two
// edits, a check box group, a radio group and three buttons. The canvas line is the
// canvas font's, read from the file.
std::string ExpectedFile(const std::string& textHeight) {
    return "{\n"
           "  \"format\": \"Vorlentia layout\",\n"
           "  \"version\": 1,\n"
           "  \"dialog\": {\"width\": 420, \"height\": 218},\n"
           "  \"textHeight\": " +
           textHeight +
           ",\n"
           "  \"widgetCounter\": 9,\n"
           "  \"widgets\": [\n"
           "    {\"class\": \"Label\", \"text\": \"Find what:\", \"left\": 10, \"top\": 10, "
           "\"width\": 124, \"height\": 30},\n"
           "    {\"class\": \"Label\", \"text\": \"Replace with:\", \"left\": 10, \"top\": 50, "
           "\"width\": 124, \"height\": 30},\n"
           "    {\"class\": \"Edit\", \"text\": \"Edit2\", \"left\": 150, \"top\": 10, "
           "\"width\": 60, \"height\": 30},\n"
           "    {\"class\": \"Edit\", \"text\": \"Edit3\", \"left\": 150, \"top\": 50, "
           "\"width\": 60, \"height\": 30},\n"
           "    {\"class\": \"CheckBox\", \"text\": \"CheckBox4\", \"left\": 10, \"top\": 100, "
           "\"width\": 92, \"height\": 45},\n"
           "    {\"class\": \"RadioButton\", \"text\": \"RadioButton5\", \"left\": 150, "
           "\"top\": 100, \"width\": 116, \"height\": 30},\n"
           "    {\"class\": \"Button\", \"text\": \"Replace All\", \"left\": 300, \"top\": 90, "
           "\"width\": 108, \"height\": 30},\n"
           "    {\"class\": \"Button\", \"text\": \"Find Next\", \"left\": 300, \"top\": 10, "
           "\"width\": 108, \"height\": 30},\n"
           "    {\"class\": \"Button\", \"text\": \"Replace\", \"left\": 300, \"top\": 50, "
           "\"width\": 108, \"height\": 30}\n"
           "  ]\n"
           "}\n";
}

std::string TextHeightOf(const std::string& file) {
    const std::string key = "\"textHeight\": ";
    const std::size_t at = file.find(key);
    if (at == std::string::npos)
        return "?";
    const std::size_t from = at + key.size();
    return file.substr(from, file.find(',', from) - from);
}

// A user's input to the editor, counted: each key chord, typed character, click and drag
// is one event. Saving to check a step is no part of the count.
class Script {
  public:
    explicit Script(Session& session)
        : session_(session), main_(session), file_(session.directory.Path() / "find.vlt") {
        // A name for the file first, so that Ctrl+S saves to it from now on.
        session_.input.Keys({"ctrl+s"});
        const TopLevel dialog = session_.screen.WaitForWindow("Save As", {main_.Window().id});
        session_.input.Focus(dialog.id);
        session_.input.Keys({"ctrl+a"});
        session_.input.Type(file_.string());
        session_.input.Keys({"Return"});
        session_.screen.WaitUntilGone(dialog.id);
        session_.screen.WaitForWindow("find.vlt - Vorlentia");
        main_.WaitForFocus();
    }

    void Keys(const std::vector<std::string>& keys) {
        events_ += static_cast<int>(keys.size());
        session_.input.Keys(keys);
    }
    void Type(const std::string& text) {
        events_ += static_cast<int>(text.size());
        session_.input.Type(text);
    }
    void Click(int x, int y) {
        ++events_;
        session_.input.Click(main_.OnCanvas(x, y));
    }
    void CtrlClick(int x, int y) {
        ++events_;
        session_.input.ClickWith("ctrl", main_.OnCanvas(x, y));
    }
    void CtrlDrag(int x1, int y1, int x2, int y2) {
        ++events_;
        session_.input.DragWith("ctrl", main_.OnCanvas(x1, y1), main_.OnCanvas(x2, y2));
    }
    void RightDrag(int x1, int y1, int x2, int y2) {
        ++events_;
        changed_ = true;
        session_.input.Drag(main_.OnCanvas(x1, y1), main_.OnCanvas(x2, y2), 3);
    }
    // A widget made with this text, if any, and the class at this place of the sorted
    // class list, if any.
    void Create(int classPlace, const std::string& text, int x, int y) {
        changed_ = true;
        if (classPlace >= 0) {
            std::vector<std::string> keys{"alt+c", "Home"};
            keys.insert(keys.end(), static_cast<std::size_t>(classPlace), "Down");
            Keys(keys);
        }
        if (!text.empty()) {
            Keys({classPlace < 0 ? "ctrl+a" : "alt+t"});
            Type(text);
        }
        Click(x, y);
    }

    // The user's own Ctrl+S at the end, and the file it leaves.
    std::string SavedAtTheEnd() {
        ++events_;
        return changed_ ? Saved() : ReadFile(file_);
    }

    // Saves once the layout has changed since the last save, and gives the file.
    std::string Saved() {
        changed_ = false;
        session_.screen.WaitForWindow("*find.vlt - Vorlentia");
        session_.input.Keys({"ctrl+s"});
        session_.screen.WaitForWindow("find.vlt - Vorlentia");
        return ReadFile(file_);
    }
    // A command by its keys, checked to be one step: one Undo gives back the file saved
    // before it, Redo the file it made.
    void Command(const std::vector<std::string>& keys) {
        const std::string before = changed_ ? Saved() : ReadFile(file_);
        Keys(keys);
        const std::string after = Saved();
        EXPECT_NE(after, before) << keys.back();
        session_.input.Keys({"ctrl+z"});
        EXPECT_EQ(Saved(), before) << "undo of " << keys.back();
        session_.input.Keys({"ctrl+shift+z"});
        EXPECT_EQ(Saved(), after) << "redo of " << keys.back();
    }
    void Arrange(const std::string& entryKey) { Command({"alt+v", "a", entryKey}); }

    // The Properties window, with a field's value typed after `tabs` presses of Tab.
    void OpenProperties() {
        Keys({"F4"});
        const TopLevel properties =
            session_.screen.WaitForWindow("Properties", {main_.Window().id});
        WaitUntil([&] { return session_.screen.FocusedWindow() == properties.id; },
                  "the keyboard focus on the Properties window");
    }
    void TypeField(int tabs, const std::string& value) {
        Keys(std::vector<std::string>(static_cast<std::size_t>(tabs), "Tab"));
        Type(value);
    }
    // Back to the main window, as the click on it that comes next would under a window
    // manager.
    void BackToMain() {
        changed_ = true;
        Keys({"Return"});
        main_.Focus();
        main_.WaitForFocus();
    }

    int Events() const { return events_; }

  private:
    Session& session_;
    MainWindow main_;
    std::filesystem::path file_;
    int events_ = 0;
    // Whether the layout may have changed since the file was last saved.
    bool changed_ = false;
};

// Widgets clicked in place by hand land a few pixels off where they belong: the label
// "Find what:", the first edit, the check box group and two of the buttons. Both
// scripts make the same widgets at the same points.
void ComposeRoughly(Script& script, bool builder) {
    enum { Button = 0, CheckBox = 1, Edit = 3, Label = 5, RadioButton = 7, Same = -1 };
    script.Create(Label, "Find what:", 12, 10);
    script.Create(Same, "Replace with:", 10, 50);
    if (builder) {
        script.CtrlClick(20, 20); // "Replace with:" first, then "Find what:"
        script.Arrange("w");
        script.Arrange("l");
    }
    script.Create(Edit, "", 152, 10);
    script.Create(Same, "", 150, 50);
    if (builder) {
        script.CtrlClick(160, 20);
        script.Arrange("l");
    }
    script.Create(CheckBox, "", 10, 103);
    script.RightDrag(20, 110, 20, 125); // 15 pixels taller
    script.Create(RadioButton, "", 150, 100);
    if (builder) {
        script.CtrlClick(20, 110);
        script.Arrange("t");
    }
    script.Create(Button, "Replace All", 300, 90);
    script.Create(Same, "Find Next", 302, 10);
    script.Create(Same, "Replace", 301, 53);
}

} // namespace

// The Find and Replace dialog, composed with the builder mode's commands and, for
// comparison, as the editor was used before them: widgets put right one by one with
// typed numbers in Properties, each reached by a click and Ctrl+Z, since a click moves
// the widget. Both save the expected file byte for byte; each arranging command is one
// step that one Undo takes back, file for file; the builder's script takes fewer input
// events (both counts are in the test's output).
TEST(FindAndReplace, TheBuilderModeComposesItInFewerEvents) {
    std::string builderFile;
    int builderEvents = 0;
    {
        Session session;
        Script script(session);
        script.Keys({"alt+v", "Return"}); // Show Selection on
        ComposeRoughly(script, true);
        script.CtrlClick(310, 100); // "Replace All" joins "Replace"...
        script.Click(310, 100);     // ... and is chosen alone without moving
        script.CtrlDrag(412, 3, 350, 60);
        script.Arrange("w");
        script.Arrange("l");
        script.Arrange("y"); // distributed: "Replace" between the other two
        builderFile = script.SavedAtTheEnd();
        builderEvents = script.Events();
    }
    std::string todayFile;
    int todayEvents = 0;
    {
        Session session;
        Script script(session);
        ComposeRoughly(script, false);
        // Each widget to put right: a click selects it and moves it, Ctrl+Z moves it back.
        const struct {
            int x, y;
            std::vector<std::pair<int, std::string>> fields; // Tabs before, value
        } fixes[] = {
            {20, 20, {{1, "10"}, {2, "124"}}},              // Left, then Width
            {160, 20, {{1, "150"}}},                        // Left
            {20, 110, {{2, "100"}}},                        // Top
            {310, 20, {{1, "300"}, {2, "108"}}},            // Left, Width
            {310, 60, {{1, "300"}, {1, "50"}, {1, "108"}}}, // Left, Top, Width
            {310, 100, {}},                                 // the widest: nothing to type
        };
        for (const auto& fix : fixes) {
            if (fix.fields.empty())
                continue;
            script.Click(fix.x, fix.y);
            script.Keys({"ctrl+z"});
            script.OpenProperties();
            for (const auto& [tabs, value] : fix.fields)
                script.TypeField(tabs, value);
            script.BackToMain();
        }
        todayFile = script.SavedAtTheEnd();
        todayEvents = script.Events();
    }
    EXPECT_EQ(builderFile, ExpectedFile(TextHeightOf(builderFile)));
    EXPECT_EQ(todayFile, builderFile);
    std::cout << "Find and Replace: " << builderEvents << " input events with the builder mode, "
              << todayEvents << " without\n";
    ::testing::Test::RecordProperty("builderEvents", builderEvents);
    ::testing::Test::RecordProperty("todayEvents", todayEvents);
    EXPECT_LT(builderEvents, todayEvents);
}
