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
// written before both. In the text field Ctrl+Z is the field's own and leaves the layout.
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
    // The file dialog's round trip leaves the focus in the text field.
    main.Focus();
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
