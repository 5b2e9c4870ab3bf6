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

} // namespace

// A delete and a move taken back with Ctrl+Z: the file written afterwards is the one
// written before both. In the text field with typing of its own Ctrl+Z is the field's
// and leaves the layout.
TEST(Undo, CtrlZTwiceTakesBackADeleteAndAMove) {
    Session session;
    MainWindow main{session};
    const std::filesystem::path directory = session.directory.Path();
    main.Create("Button", "Ok", 20, 20);
    main.Create("Label", "Title", 200, 100);
    main.Create("Edit", "Gone", 100, 160);
    main.OutputMotif((directory / "before.c").string());

    // The new widget is still selected: "&Delete" removes it. A left drag moves "Ok".
    main.PressDelete();
    session.input.Drag(main.OnCanvas(30, 30), main.OnCanvas(300, 40), 1);
    main.OutputMotif((directory / "edited.c").string());
    main.Focus();
    main.SetTextProp("typed");
    session.input.Keys({"ctrl+z"});
    session.input.Keys({"alt+c", "ctrl+z", "ctrl+z"});
    main.OutputMotif((directory / "undone.c").string());

    const std::string before = ReadFile(directory / "before.c");
    EXPECT_NE(before.find("w_Gone=XmCreateEdit(father,\"Gone\",args,ac);"), std::string::npos);
    EXPECT_NE(before.find("XtSetArg(args[ac],XmX,20);ac++;"), std::string::npos);
    const std::string edited = ReadFile(directory / "edited.c");
    EXPECT_EQ(edited.find("w_Gone"), std::string::npos);
    EXPECT_NE(edited.find("XtSetArg(args[ac],XmX,300);ac++;"), std::string::npos);
    EXPECT_EQ(ReadFile(directory / "undone.c"), before);
}

// The text the editor proposes after a click is no typing of the field's: Ctrl+Z there
// takes back the new widget, and Ctrl+Shift+Z makes it again.
TEST(Undo, CtrlZInTheTextFieldRightAfterAClickTakesBackTheNewWidget) {
    Session session;
    MainWindow main{session};
    const std::filesystem::path directory = session.directory.Path();
    main.Create("Button", "Ok", 20, 20);
    main.Create("Label", "Title", 200, 100);
    session.input.Keys({"ctrl+z"});
    main.OutputMotif((directory / "undone.c").string());
    // The file dialog's round trip leaves the focus in the text field, with no typing.
    session.input.Keys({"ctrl+shift+z"});
    main.OutputMotif((directory / "redone.c").string());

    const std::string undone = ReadFile(directory / "undone.c");
    EXPECT_NE(undone.find("w_Ok=XmCreatePushButton"), std::string::npos);
    EXPECT_EQ(undone.find("w_Title"), std::string::npos);
    EXPECT_NE(ReadFile(directory / "redone.c").find("w_Title=XmCreateLabel"), std::string::npos);
}

// A press on free canvas makes a widget; Ctrl+Z with the button held takes it back and
// selects the widget before, which the release leaves where it is.
TEST(Undo, CtrlZDuringALeftPressEndsThePress) {
    Session session;
    MainWindow main{session};
    const std::filesystem::path directory = session.directory.Path();
    main.Create("Button", "Ok", 20, 20);
    session.input.Keys({"alt+c"});
    session.input.Press(main.OnCanvas(200, 100));
    session.input.Keys({"ctrl+z"});
    session.input.Release(main.OnCanvas(300, 150));
    main.OutputMotif((directory / "after.c").string());

    const std::string after = ReadFile(directory / "after.c");
    EXPECT_NE(after.find("XtSetArg(args[ac],XmX,20);ac++;"), std::string::npos) << after;
    EXPECT_EQ(after.find("XtSetArg(args[ac],XmX,300);ac++;"), std::string::npos) << after;
    EXPECT_EQ(after.find("w_Button1"), std::string::npos) << after;
}
