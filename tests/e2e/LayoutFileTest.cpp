#include "MainWindow.h"
#include "Reference.h"
#include "Session.h"
#include <gtest/gtest.h>

using namespace e2e;
using vorlentia::ReadFile;

namespace {} // namespace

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
    EXPECT_TRUE(
        LooksLikeReference(session, box, {"error", "Vorlentia", "missing.vlt: File not found."}))
        << "the error box differs from the standard box with the expected text";
    session.input.Focus(box.id);
    session.input.Keys({"Return"});
    session.screen.WaitUntilGone(box.id);

    MainWindow main(session, {box.id});
    EXPECT_EQ(main.Window().geometry.width, 420);
    EXPECT_EQ(main.TextProp(), "Button0");
    EXPECT_EQ(session.screen.VisibleWindows("Vorlentia").size(), 1u);
}
