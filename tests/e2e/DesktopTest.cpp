// The desktop editor's habits with the real program: the question before unsaved
// changes to a file are lost, and the recovery copy of an editor that was killed.
#include "MainWindow.h"
#include "Session.h"
#include <gtest/gtest.h>

using namespace e2e;
using vorlentia::ReadFile;

namespace {

constexpr Seconds ExitTimeout{10};

const std::string OneButton =
    "{\n  \"format\": \"Vorlentia layout\",\n  \"version\": 1,\n"
    "  \"dialog\": {\"width\": 420, \"height\": 218},\n  \"textHeight\": 16,\n"
    "  \"widgetCounter\": 1,\n  \"widgets\": [\n    {\"class\": \"Button\", \"text\": \"Ok\", "
    "\"left\": 20, \"top\": 20, \"width\": 36, \"height\": 30}\n  ]\n}\n";

Start OpeningDialog() {
    return {.prepare =
                [](const std::filesystem::path& directory) {
                    vorlentia::WriteFile(directory / "dialog.vlt", OneButton);
                },
            .arguments = {"dialog.vlt"}};
}

// An editor with dialog.vlt open and a widget added since.
struct ChangedFile {
    Session session{AllBitmaps, OpeningDialog()};
    MainWindow main{session, "dialog.vlt - Vorlentia", {}};
    std::filesystem::path file = session.directory.Path() / "dialog.vlt";

    ChangedFile() {
        main.Create("Label", "Added", 200, 100);
        session.screen.WaitForWindow("*dialog.vlt - Vorlentia");
    }
    void Close() { session.screen.RequestClose(main.Window().id); }
};

} // namespace

TEST(Closing, WithUnsavedChangesToAFileCancelKeepsTheEditorAndDiscardEndsIt) {
    ChangedFile editor;
    editor.Close();
    editor.main.Answer("Warning", "Escape");
    EXPECT_TRUE(editor.session.program->Running());
    EXPECT_EQ(editor.session.screen.VisibleWindows("*dialog.vlt - Vorlentia").size(), 1u);

    editor.Close();
    editor.main.Answer("Warning", "alt+d");
    EXPECT_EQ(editor.session.program->Wait(ExitTimeout), 0);
    EXPECT_EQ(ReadFile(editor.file), OneButton);
}

TEST(Closing, SaveWritesTheChangesToTheFileThenEnds) {
    ChangedFile editor;
    editor.Close();
    editor.main.Answer("Warning", "alt+s");
    EXPECT_EQ(editor.session.program->Wait(ExitTimeout), 0);
    EXPECT_NE(ReadFile(editor.file).find("\"Added\""), std::string::npos) << ReadFile(editor.file);
}

// The seed's path: no layout file, so nothing is asked whatever was composed.
TEST(Closing, WithoutALayoutFileAsksNothingWhateverWasComposed) {
    Session session;
    MainWindow main(session);
    main.Create("Button", "Ok", 20, 20);
    session.screen.RequestClose(main.Window().id);
    EXPECT_EQ(session.program->Wait(ExitTimeout), 0);
}

// Killed with unsaved changes: the next editor of the user brings the layout back from
// its recovery copy, and writes the same Motif file as the killed one did.
TEST(Recovery, ALayoutOfAKilledEditorComesBackInTheNext) {
    const vorlentia::TempDir user;
    const std::filesystem::path copies = user.Path() / "state" / "vorlentia";
    std::string before;
    {
        Session killed(AllBitmaps, {.userFolders = user.Path()});
        MainWindow main(killed);
        main.Create("Button", "Ok", 20, 20);
        main.Create("CheckBox", "Opt", 100, 20);
        killed.input.Drag(main.OnCanvas(110, 30), main.OnCanvas(130, 40), 3);
        main.Create("ListBox", "Fonts", 100, 160);
        const std::filesystem::path output = killed.directory.Path() / "before.c";
        main.OutputMotif(output.string());
        before = ReadFile(output);
        // The copy comes a few seconds after the changes, the last one included.
        WaitUntil(
            [&] {
                std::error_code ignored;
                for (const auto& entry : std::filesystem::directory_iterator(copies, ignored))
                    if (entry.path().extension() == ".vlt" &&
                        ReadFile(entry.path()).find("\"Fonts\"") != std::string::npos)
                        return true;
                return false;
            },
            "the recovery copy", Seconds(15));
        killed.program->Kill();
    }

    Session next(AllBitmaps, {.userFolders = user.Path()});
    MainWindow main(next);
    main.ChooseFromFileMenu("Re&cover Unsaved Layout...");
    const TopLevel dialog = next.screen.WaitForWindow("Recover Unsaved Layout", {main.Window().id});
    next.input.Focus(dialog.id);
    next.input.Keys({"Return"});
    next.screen.WaitUntilGone(dialog.id);
    main.WaitForFocus();
    const std::filesystem::path output = next.directory.Path() / "after.c";
    main.OutputMotif(output.string());
    EXPECT_EQ(ReadFile(output), before);
}
