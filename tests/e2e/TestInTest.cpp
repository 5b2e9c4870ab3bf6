// Test in Motif, Athena, Tk and Motif (UIL) chosen from the real menu: the dialog is built and
// started as a program of its own, at the top-left corner, with every control at
// the preview's place; compiler failures and missing tools come as boxes while the
// editor keeps answering; the editor leaves neither processes nor files behind, also
// when a signal ends it, and the folders of a killed one go at the next start.
#include "MainWindow.h"
#include "Session.h"
#include <algorithm>
#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <tuple>

using namespace e2e;

namespace {

struct Placed {
    const char* className;
    const char* text;
    Rect rect;
};

// No check box or radio button, whose item places follow the canvas font.
const std::vector<Placed> Controls = {
    {"Button", "Ok", {20, 20, 76, 30}},
    {"Label", "Title", {120, 20, 80, 20}},
    {"Edit", "Name", {20, 70, 132, 30}},
    {"ListBox", "Fonts", {220, 20, 100, 90}},
    {"Drawing Area", "Paint", {20, 120, 150, 60}},
};

std::string LayoutFile(const std::vector<Placed>& widgets) {
    std::string text = "{\n  \"format\": \"Vorlentia layout\",\n  \"version\": 1,\n"
                       "  \"dialog\": {\"width\": 420, \"height\": 218},\n  \"textHeight\": 16,\n"
                       "  \"widgetCounter\": 9,\n  \"widgets\": [\n";
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        const Placed& w = widgets[i];
        text += std::string("    {\"class\": \"") + w.className + "\", \"text\": \"" + w.text +
                "\", \"left\": " + std::to_string(w.rect.x) +
                ", \"top\": " + std::to_string(w.rect.y) +
                ", \"width\": " + std::to_string(w.rect.width) +
                ", \"height\": " + std::to_string(w.rect.height) + "}" +
                (i + 1 < widgets.size() ? ",\n" : "\n");
    }
    return text + "  ]\n}\n";
}

// A program put in front of the path: its name and its shell script.
struct FakeProgram {
    std::string name;
    std::string script;
};

// The editor with the layout opened, its temporary files in a folder of the test's,
// and the given programs in front of the path (or the path replaced by `path`).
Start Opening(const std::vector<Placed>& widgets, const std::vector<FakeProgram>& fakes = {},
              const std::string& path = "") {
    return {.prepare =
                [=](const std::filesystem::path& directory) {
                    vorlentia::WriteFile(directory / "dialog.vlt", LayoutFile(widgets));
                    std::filesystem::create_directory(directory / "tmp");
                    std::filesystem::create_directory(directory / "bin");
                    for (const FakeProgram& fake : fakes) {
                        vorlentia::WriteFile(directory / "bin" / fake.name,
                                             "#!/bin/sh\n" + fake.script + "\n");
                        std::filesystem::permissions(directory / "bin" / fake.name,
                                                     std::filesystem::perms::owner_all);
                    }
                },
            .launcher = {"bash", "-c",
                         "export TMPDIR=\"$PWD/tmp\" PATH=" +
                             (path.empty() ? std::string("\"$PWD/bin:$PATH\"") : path) +
                             " && exec \"$0\" dialog.vlt"}};
}

// Processes that run in the folder or name a file in it.
int ProcessesIn(const std::filesystem::path& folder) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::error_code error;
        const std::string cwd = std::filesystem::read_symlink(entry.path() / "cwd", error).string();
        std::ifstream in(entry.path() / "cmdline", std::ios::binary);
        const std::string line((std::istreambuf_iterator<char>(in)), {});
        if ((!error && cwd.starts_with(folder.string())) ||
            line.find(folder.string()) != std::string::npos)
            ++count;
    }
    return count;
}

// The folders Test in has made in the temporary folder (Qt keeps its own there too).
int TestInFolders(const std::filesystem::path& temporary) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(temporary))
        count += entry.path().filename().string().starts_with("vorlentia-test-in-");
    return count;
}

// The editor started with its temporary files in `temporary`, which outlives the session.
Start InTemporary(const std::filesystem::path& temporary) {
    return {
        .launcher = {"bash", "-c", "export TMPDIR='" + temporary.string() + "' && exec \"$0\""}};
}

// The recovery copies that hold this text.
int CopiesHolding(const std::filesystem::path& state, const std::string& text) {
    int count = 0;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(state / "vorlentia", ignored))
        count += entry.path().extension() == ".vlt" &&
                 vorlentia::ReadFile(entry.path()).find(text) != std::string::npos;
    return count;
}

// What gcc says of the layout's Motif file, built by hand with Test in's command,
// cut to the lines a box shows.
std::string CompilerSays(const std::filesystem::path& layout, const std::filesystem::path& folder) {
    std::filesystem::create_directory(folder);
    for (const char* file : {"vorlentia_motif.h", "example.c"})
        std::filesystem::copy_file(std::filesystem::path(VORLENTIA_MOTIF) / file, folder / file);
    Output({VORLENTIA_GEN, "--motif", (folder / "dialog.c").string(), layout.string()});
    const std::string said =
        Output({"bash", "-c",
                "cd \"$0\" && gcc -std=c99 -Wall -Werror -Wno-unused-variable -I. -include "
                "vorlentia_motif.h dialog.c example.c -o dialog -lXm -lXt -lX11 2>&1; true",
                folder.string()});
    std::size_t end = std::string::npos;
    for (int line = 0; line < 20; ++line) {
        end = said.find('\n', end + 1);
        if (end == std::string::npos || end + 1 == said.size())
            return said;
    }
    return said.substr(0, end + 1) + "...\n";
}

class TestIn : public testing::TestWithParam<char> {};

// The title of the dialog's window, the program's name (a progress box may come first).
std::string DialogTitle(char toolkitKey) {
    return toolkitKey == 't' ? "dialog.tcl" : "dialog";
}

} // namespace

// Every control at the preview's place, the window at the top-left; the editor ends
// the program and removes its folder when it ends.
TEST_P(TestIn, ShowsTheDialogAtThePreviewsPlacesAndLeavesNothingBehind) {
    Session session(AllBitmaps, Opening(Controls));
    MainWindow main(session, "dialog.vlt - Vorlentia", {});
    main.ChooseTestIn(GetParam());
    const TopLevel shown = session.screen.WaitForWindow(DialogTitle(GetParam()), {}, Seconds(60));
    EXPECT_EQ(shown.geometry, (Rect{0, 0, 420, 218}));
    std::vector<Rect> want;
    for (const Placed& control : Controls)
        want.push_back(control.rect);
    // Bottom first: a later control lies over an earlier one in every toolkit. Motif's
    // companion header raises them just after they are mapped, so the order may settle late.
    std::vector<Rect> got;
    // The Mrm program fetches the dialog into a board of its own, one level deeper.
    const int depth = GetParam() == 'u' ? 2 : 1;
    const auto shownAsWanted = [&] {
        WindowId holder = shown.id;
        for (int level = 0; level < depth; ++level) {
            const std::vector<WindowId> inner = session.screen.ChildrenBottomFirst(holder);
            if (inner.empty())
                return false;
            holder = inner[0];
        }
        got = session.screen.MappedChildren(holder);
        return got == want;
    };
    try {
        WaitUntil(shownAsWanted, "the dialog's controls");
    } catch (const std::runtime_error&) {
        // The comparison below says what differs.
    }
    EXPECT_EQ(got, want);
    const std::filesystem::path temporary = session.directory.Path() / "tmp";
    EXPECT_EQ(TestInFolders(temporary), 1);

    session.screen.RequestClose(main.Window().id);
    EXPECT_EQ(session.program->Wait(Seconds(20)), 0);
    session.screen.WaitUntilGone(shown.id);
    EXPECT_EQ(ProcessesIn(temporary), 0);
    EXPECT_EQ(TestInFolders(temporary), 0);
}

// The window's close request (the window manager's close box) ends the program
// without a word, and its folder goes with it while the editor runs on.
TEST_P(TestIn, ClosingTheWindowEndsTheProgramQuietly) {
    Session session(AllBitmaps, Opening(Controls));
    MainWindow main(session, "dialog.vlt - Vorlentia", {});
    main.ChooseTestIn(GetParam());
    const TopLevel shown = session.screen.WaitForWindow(DialogTitle(GetParam()), {}, Seconds(60));
    session.screen.RequestClose(shown.id);
    session.screen.WaitUntilGone(shown.id);
    const std::filesystem::path temporary = session.directory.Path() / "tmp";
    WaitUntil([&] { return TestInFolders(temporary) == 0; }, "the folder to go");
    EXPECT_EQ(ProcessesIn(temporary), 0);
    EXPECT_TRUE(session.program->Running());
    std::vector<WindowId> windows;
    for (const TopLevel& window : session.screen.VisibleWindows())
        windows.push_back(window.id);
    EXPECT_EQ(windows, std::vector<WindowId>{main.Window().id});
}

INSTANTIATE_TEST_SUITE_P(Toolkits, TestIn, testing::Values('m', 'a', 't', 'u'),
                         [](const auto& info) {
                             return info.param == 'm'   ? "Motif"
                                    : info.param == 'a' ? "Athena"
                                    : info.param == 't' ? "Tk"
                                                        : "MotifUil";
                         });

// The proposed name with a space goes into the Motif file as it stands; the compiler's
// message comes in a box, and the editor answers while the build runs.
TEST(TestInMotif, ADrawingAreaNamedWithASpaceShowsTheCompilersMessage) {
    Session session(AllBitmaps, Opening({{"Drawing Area", "Drawing Area0", {20, 20, 60, 60}}},
                                        {{"gcc", "sleep 3\nexec /usr/bin/gcc \"$@\""}}));
    MainWindow main(session, "dialog.vlt - Vorlentia", {});
    main.ChooseTestIn('m');
    const TopLevel progress =
        session.screen.WaitForWindow("Test in Motif", {main.Window().id}, Seconds(20));
    main.Focus();
    main.SetTextProp("answering");
    EXPECT_EQ(main.TextProp(), "answering");
    const std::string said =
        CompilerSays(session.directory.Path() / "dialog.vlt", session.directory.Path() / "byhand");
    ASSERT_NE(said.find("Drawing"), std::string::npos) << said;
    const TopLevel box = session.screen.WaitForWindow("Warning", {main.Window().id}, Seconds(60));
    session.screen.WaitUntilGone(progress.id);
    EXPECT_TRUE(main.BoxLooksLike(
        "Warning", {"warning", "Test in Motif: gcc ended with exit code 1.\n\n" + said}));
    main.Answer("Warning", "Return");
    EXPECT_EQ(TestInFolders(session.directory.Path() / "tmp"), 0);
}

// Without gcc, wish or uil on the path, the box names the package to install.
TEST(TestInMissingTools, TheBoxNamesWhatToInstall) {
    Session session(AllBitmaps, Opening(Controls, {}, "/nonexistent"));
    MainWindow main(session, "dialog.vlt - Vorlentia", {});
    for (const auto& [key, says] :
         {std::pair{'a', "Test in Athena needs gcc: install gcc (Debian: apt-get install gcc)."},
          std::pair{'t',
                    "Test in Tk needs wish8.6: install tk8.6 (Debian: apt-get install tk8.6)."},
          std::pair{'u', "Test in Motif (UIL) needs uil: install uil (Debian: apt-get install "
                         "uil)."}}) {
        main.ChooseTestIn(key);
        EXPECT_TRUE(main.BoxLooksLike("Warning", {"warning", says}));
        main.Answer("Warning", "Return");
    }
    EXPECT_EQ(TestInFolders(session.directory.Path() / "tmp"), 0);
}

// What wish says when it fails comes in the box, after its exit code.
TEST(TestInTk, WhatAFailingWishSaysComesInABox) {
    Session session(AllBitmaps,
                    Opening(Controls, {{"wish8.6", "echo 'Error in startup script' >&2\nexit 3"}}));
    MainWindow main(session, "dialog.vlt - Vorlentia", {});
    main.ChooseTestIn('t');
    EXPECT_TRUE(main.BoxLooksLike(
        "Warning",
        {"warning", "Test in Tk: wish8.6 ended with exit code 3.\n\nError in startup script\n"}));
    main.Answer("Warning", "Return");
    EXPECT_EQ(TestInFolders(session.directory.Path() / "tmp"), 0);
}

// What uil says when it refuses the module comes in a box, and gcc is not run.
TEST(TestInMotifUil, WhatAFailingUilSaysComesInABox) {
    Session session(AllBitmaps,
                    Opening(Controls, {{"uil", "echo 'Error: unexpected NAME token' >&2\nexit 1"},
                                       {"gcc", "echo gcc ran >&2\nexit 1"}}));
    MainWindow main(session, "dialog.vlt - Vorlentia", {});
    main.ChooseTestIn('u');
    EXPECT_TRUE(main.BoxLooksLike(
        "Warning", {"warning", "Test in Motif (UIL): uil ended with exit code 1.\n\nError: "
                               "unexpected NAME token\n"}));
    main.Answer("Warning", "Return");
    EXPECT_EQ(TestInFolders(session.directory.Path() / "tmp"), 0);
}

class EndedBySignal : public testing::TestWithParam<int> {};

// A logout's SIGTERM, or a terminal's SIGINT or SIGHUP, ends the editor as a close would,
// asking nothing: the program of Test in ends, its folder goes, the unsaved change is in
// the recovery copy, and the editor ends by the signal.
TEST_P(EndedBySignal, LeavesNoProgramNorFolderAndKeepsTheUnsavedChange) {
    Session session(AllBitmaps, Opening(Controls));
    MainWindow main(session, "dialog.vlt - Vorlentia", {});
    main.Create("Label", "Unsaved", 300, 150);
    session.screen.WaitForWindow("*dialog.vlt - Vorlentia");
    main.ChooseTestIn('t');
    session.screen.WaitForWindow("dialog.tcl", {}, Seconds(60));
    const std::filesystem::path temporary = session.directory.Path() / "tmp";
    ASSERT_EQ(ProcessesIn(temporary), 1);

    ::kill(session.program->Id(), GetParam());
    EXPECT_EQ(session.program->Wait(Seconds(20)), 128 + GetParam());
    EXPECT_EQ(ProcessesIn(temporary), 0);
    EXPECT_EQ(TestInFolders(temporary), 0);
    EXPECT_EQ(CopiesHolding(session.directory.Path() / "state", "\"Unsaved\""), 1);
}

INSTANTIATE_TEST_SUITE_P(Signals, EndedBySignal, testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

// A logout during a build ends the compiler and all it started with the editor.
TEST(EndedBySignalDuringABuild, EndsTheCompilerAndAllItStarted) {
    Session session(AllBitmaps, Opening(Controls, {{"gcc", "sleep 300 &\nwait"}}));
    MainWindow main(session, "dialog.vlt - Vorlentia", {});
    main.ChooseTestIn('m');
    const std::filesystem::path temporary = session.directory.Path() / "tmp";
    WaitUntil([&] { return ProcessesIn(temporary) == 2; }, "the compiler and its child");
    ::kill(session.program->Id(), SIGTERM);
    EXPECT_EQ(session.program->Wait(Seconds(20)), 128 + SIGTERM);
    EXPECT_EQ(ProcessesIn(temporary), 0);
    EXPECT_EQ(TestInFolders(temporary), 0);
}

// Cancel in the progress box ends the whole build, what the compiler started included.
TEST(TestInCancel, EndsTheCompilerAndAllItStarted) {
    Session session(AllBitmaps, Opening(Controls, {{"gcc", "sleep 300 &\nwait"}}));
    MainWindow main(session, "dialog.vlt - Vorlentia", {});
    main.ChooseTestIn('a');
    const TopLevel progress =
        session.screen.WaitForWindow("Test in Athena", {main.Window().id}, Seconds(20));
    const std::filesystem::path temporary = session.directory.Path() / "tmp";
    WaitUntil([&] { return ProcessesIn(temporary) == 2; }, "the compiler and its child");
    session.input.Focus(progress.id);
    session.input.Keys({"alt+c"});
    session.screen.WaitUntilGone(progress.id);
    WaitUntil([&] { return ProcessesIn(temporary) == 0; }, "the build to end", Seconds(5));
    WaitUntil([&] { return TestInFolders(temporary) == 0; }, "the folder to go", Seconds(5));
    EXPECT_TRUE(session.program->Running());
}

// An editor killed outright cannot clean up: its program is told to end, and the next
// editor that starts removes the folder.
TEST(TestInKilled, TheNextEditorRemovesTheFolderLeftBehind) {
    const vorlentia::TempDir temporary;
    {
        Session killed(AllBitmaps, InTemporary(temporary.Path()));
        MainWindow main(killed);
        main.ChooseTestIn('t');
        killed.screen.WaitForWindow("dialog.tcl", {}, Seconds(60));
        killed.program->Kill();
        WaitUntil([&] { return ProcessesIn(temporary.Path()) == 0; }, "the program to end");
        ASSERT_EQ(TestInFolders(temporary.Path()), 1);
    }
    Session next(AllBitmaps, InTemporary(temporary.Path()));
    MainWindow main(next);
    EXPECT_EQ(TestInFolders(temporary.Path()), 0);
}
