#include "MainWindow.h"
#include "Reference.h"
#include "Session.h"
#include <gtest/gtest.h>

using namespace e2e;
using vorlentia::ReadFile;

namespace {

// A layout file of one widget, as the editor writes one.
std::string OneWidgetLayout(const std::string& text, int left, int counter) {
    return "{\n  \"format\": \"Vorlentia layout\",\n  \"version\": 1,\n"
           "  \"dialog\": {\"width\": 420, \"height\": 218},\n  \"textHeight\": 16,\n"
           "  \"widgetCounter\": " +
           std::to_string(counter) +
           ",\n  \"widgets\": [\n    {\"class\": \"Button\", \"text\": \"" + text +
           "\", \"left\": " + std::to_string(left) +
           ", \"top\": 20, \"width\": 76, \"height\": 30}\n  ]\n}\n";
}

Start Opening(const std::string& fileName, const std::string& content) {
    return {.prepare =
                [=](const std::filesystem::path& directory) {
                    vorlentia::WriteFile(directory / fileName, content);
                },
            .arguments = {fileName}};
}

} // namespace

// Composed, saved through the save dialog, opened by a second editor from its command
// line: both editors and vorlentia-gen write the same Motif file.
TEST(LayoutFile, ASavedLayoutGivesTheSameCodeInASecondEditorAndFromVorlentiaGen) {
    Session first;
    MainWindow main(first);
    main.Create("Button", "Ok", 20, 20);
    main.Create("CheckBox", "Opt", 100, 20);
    first.input.Drag(main.OnCanvas(110, 30), main.OnCanvas(130, 40), 3);
    main.Create("Label", "Title", 300, 20);
    main.Create("ListBox", "Fonts", 100, 160);

    // Save without a file asks for a name; ".vlt" is added to one without an extension.
    main.Focus();
    first.input.Keys({"ctrl+s"});
    main.ChooseInFileDialog("Save As", (first.directory.Path() / "dialog").string());
    const std::filesystem::path layout = first.directory.Path() / "dialog.vlt";
    first.screen.WaitForWindow("dialog.vlt - Vorlentia");
    const std::filesystem::path firstFile = first.directory.Path() / "first.c";
    main.OutputMotif(firstFile.string());
    const std::string code = ReadFile(firstFile);
    EXPECT_NE(code.find("w_Title=XmCreateLabel"), std::string::npos) << code;

    Session second(AllBitmaps, {.arguments = {layout.string()}});
    MainWindow opened(second, "dialog.vlt - Vorlentia", {});
    EXPECT_EQ(opened.TextProp(), "Button4");
    const std::filesystem::path secondFile = second.directory.Path() / "second.c";
    opened.OutputMotif(secondFile.string());
    EXPECT_EQ(ReadFile(secondFile), code);

    const std::filesystem::path generated = first.directory.Path() / "generated.c";
    Output({VORLENTIA_GEN, "--motif", generated.string(), layout.string()});
    EXPECT_EQ(ReadFile(generated), code);

    // With a change unsaved, Ctrl+O asks first; No keeps the layout, change included.
    opened.Create("Button", "Extra", 300, 150);
    second.screen.WaitForWindow("*dialog.vlt - Vorlentia");
    opened.Focus();
    second.input.Keys({"ctrl+o"});
    EXPECT_TRUE(opened.BoxLooksLike("Warning", {"confirm", "Are you sure"}));
    opened.Answer("Warning", "alt+n");
    const std::filesystem::path keptFile = second.directory.Path() / "kept.c";
    opened.OutputMotif(keptFile.string());
    const std::string kept = ReadFile(keptFile);
    EXPECT_NE(kept.find("w_Extra=XmCreatePushButton"), std::string::npos);
    EXPECT_NE(kept.find("w_Ok=XmCreatePushButton"), std::string::npos);
    EXPECT_EQ(second.screen.VisibleWindows("*dialog.vlt - Vorlentia").size(), 1u);
}

// A file named on the command line that cannot be read: the error report over the main
// window, then the empty editor, as if started without it.
TEST(LayoutFile, AnUnreadableFileOnTheCommandLineLeavesTheEmptyEditor) {
    Session session(AllBitmaps, {.arguments = {"missing.vlt"}});
    WaitUntil([&] { return session.screen.VisibleWindows("Vorlentia").size() == 2; },
              "the main window and the error report");
    // Without a window manager the window mapped last, the report, lies on top.
    const std::vector<TopLevel> windows = session.screen.VisibleWindows("Vorlentia");
    const TopLevel box = windows.back();
    EXPECT_TRUE(LooksLikeReference(
        session, box, {"error", "Vorlentia", "Cannot open missing.vlt: File not found."}))
        << "the error box differs from the standard box with the expected text";
    session.input.Focus(box.id);
    session.input.Keys({"Return"});
    session.screen.WaitUntilGone(box.id);

    MainWindow main(session, {box.id});
    EXPECT_EQ(main.Window().geometry.width, 420);
    EXPECT_EQ(main.TextProp(), "Button0");
    EXPECT_EQ(session.screen.VisibleWindows("Vorlentia").size(), 1u);
}

// Opening a file starts a fresh history, from the command line and through Ctrl+O: Ctrl+Z
// brings no older layout back under the opened file's name. Undoing File > New brings
// back the file with the widgets, and Ctrl+S writes to it again.
TEST(LayoutFile, UndoNeverCrossesAnOpenAndUndoingNewBringsBackTheFile) {
    Session session(AllBitmaps, Opening("a.vlt", OneWidgetLayout("Alpha", 20, 1)));
    const std::filesystem::path directory = session.directory.Path();
    vorlentia::WriteFile(directory / "b.vlt", OneWidgetLayout("Beta", 200, 1));
    MainWindow main(session, "a.vlt - Vorlentia", {});
    // The class list has the focus, which leaves Ctrl+Z to the window.
    session.input.Keys({"alt+c", "ctrl+z"});
    main.TextProp();
    EXPECT_EQ(session.screen.VisibleWindows("a.vlt - Vorlentia").size(), 1u);

    main.Create("Label", "Gamma", 200, 100);
    session.screen.WaitForWindow("*a.vlt - Vorlentia");
    session.input.Keys({"ctrl+o"});
    main.Answer("Warning", "alt+y");
    main.ChooseInFileDialog("Open", (directory / "b.vlt").string());
    session.screen.WaitForWindow("b.vlt - Vorlentia");
    session.input.Keys({"alt+c", "ctrl+z"});
    main.TextProp();
    EXPECT_EQ(session.screen.VisibleWindows("b.vlt - Vorlentia").size(), 1u);
    const std::filesystem::path opened = directory / "opened.c";
    main.OutputMotif(opened.string());
    EXPECT_NE(ReadFile(opened).find("w_Beta=XmCreatePushButton"), std::string::npos);
    EXPECT_EQ(ReadFile(opened).find("w_Gamma"), std::string::npos);

    main.ChooseNew();
    main.Answer("Warning", "alt+y");
    session.screen.WaitForWindow("Vorlentia");
    session.input.Keys({"alt+c", "ctrl+z"});
    session.screen.WaitForWindow("b.vlt - Vorlentia");
    main.Create("Button", "Delta", 300, 150);
    session.screen.WaitForWindow("*b.vlt - Vorlentia");
    session.input.Keys({"alt+c", "ctrl+s"});
    session.screen.WaitForWindow("b.vlt - Vorlentia");
    const std::string saved = ReadFile(directory / "b.vlt");
    EXPECT_NE(saved.find("\"Beta\""), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"Delta\""), std::string::npos) << saved;
    EXPECT_EQ(ReadFile(directory / "a.vlt"), OneWidgetLayout("Alpha", 20, 1));
}

// The * follows a right-button resize: on at the first motion that changes the size,
// off once a drag that came back to where it began is let go. (The program may see
// the motion back only with the release on a slow build, so that is where it is read.)
TEST(LayoutFile, TheCaptionsMarkFollowsEveryStepOfAResize) {
    Session session(AllBitmaps, Opening("dialog.vlt", OneWidgetLayout("Ok", 20, 1)));
    MainWindow main(session, "dialog.vlt - Vorlentia", {});
    session.input.Press(main.OnCanvas(50, 30), 3);
    session.input.MoveTo(main.OnCanvas(90, 50));
    session.screen.WaitForWindow("*dialog.vlt - Vorlentia");
    session.input.MoveTo(main.OnCanvas(50, 30));
    session.input.Release(main.OnCanvas(50, 30), 3);
    main.TextProp();
    EXPECT_EQ(session.screen.VisibleWindows("dialog.vlt - Vorlentia").size(), 1u);

    session.input.DragThrough({main.OnCanvas(50, 30), main.OnCanvas(90, 50)}, 3);
    session.screen.WaitForWindow("*dialog.vlt - Vorlentia");
    main.TextProp();
    EXPECT_EQ(session.screen.VisibleWindows("*dialog.vlt - Vorlentia").size(), 1u);
}
