/*
 * Runs the generator on files in a temporary folder and checks its exit code, its messages and
 * what it leaves on disk. The tests share one pattern: write a folder, change something in it,
 * record the state of its files, run, and compare the state again. Exit code 1 stands for an
 * output that would change or a run that failed, 2 for wrong arguments.
 */
#include "cli/GenRun.h"
#include "layoutfile/LayoutFileIo.h"
#include "support/ApartSteps.h"
#include "support/BrokenCallbacks.h"
#include "support/TempDir.h"
#include <filesystem>
#include <gtest/gtest.h>
#include <map>

using namespace vorlentia;

namespace {

// Every file of a folder but the run's standard output and error, with what
// it is, to see that a run wrote nothing.
std::map<std::string, FileState> Folder(const TempDir& dir) {
    // Keyed by name, so a file added or removed makes two states differ as much as a changed one
    // does.
    std::map<std::string, FileState> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        if (const std::string name = entry.path().filename().string();
            name != "stdout" && name != "stderr")
            files.emplace(name, StateOf(entry.path().string()));
    return files;
}

// The callbacks file is not named here, because --motif-apart writes it beside dialog.c. Messages
// about several outputs come in the order of these options.
const std::string EveryOutput =
    "--motif m.c --athena a.c --tcltk t.tcl --motif-apart dialog.c dialog.vlt";

// Every output written in the folder, the user's code in the callbacks file.
void WriteEveryOutput(const TempDir& dir) {
    // The layout must be saved before the run that reads it, and the callbacks file can be edited
    // only after that run has made it.
    SaveLayoutFile(dir / "dialog.vlt", {420, 218, 16, 5}, ApartLayout());
    ASSERT_EQ(Gen(dir, EveryOutput).code, 0);
    WriteFile(dir / "dialog_callbacks.c", EditBodies(ReadFile(dir / "dialog_callbacks.c")));
}

} // namespace

// --check compares what each output named would be written with; the files
// stay as they are, whatever it finds.
TEST(Check, NamesEachOutputThatWouldChangeAndWritesNothing) {
    // Err is the beginning of the error output, and an empty one means that there must be none.
    const struct {
        const char* What;
        void (*Change)(const TempDir& dir);
        int Code;
        std::string Err;
    } cases[] = {
        {"every output current", [](const TempDir&) {}, 0, ""},
        {"a byte more in the Motif file",
         [](const TempDir& d) { WriteFile(d / "m.c", ReadFile(d / "m.c") + " "); }, 1,
         "vorlentia-gen: m.c would change\n"},
        {"a byte changed in the Tcl/Tk script",
         [](const TempDir& d) {
             std::string text = ReadFile(d / "t.tcl");
             // Changes one bit and keeps the length, so comparing file sizes would not find it.
             text[10] ^= 1;
             WriteFile(d / "t.tcl", text);
         },
         1, "vorlentia-gen: t.tcl would change\n"},
        {"the Athena program missing", [](const TempDir& d) { std::filesystem::remove(d / "a.c"); },
         1, "vorlentia-gen: a.c would change\n"},
        {"the Athena program a FIFO",
         [](const TempDir& d) {
             std::filesystem::remove(d / "a.c");
             ::mkfifo((d / "a.c").c_str(), 0600);
         },
         1, "vorlentia-gen: a.c would change\n"},
        {"a body edited",
         [](const TempDir& d) {
             const std::string path = d / "dialog_callbacks.c";
             // An edited body is kept by the merge, so the merged file equals the one on disk and
             // nothing would change.
             WriteFile(path, EditOkAgain(ReadFile(path)));
         },
         0, ""},
        {"code added outside the blocks",
         [](const TempDir& d) {
             const std::string path = d / "dialog_callbacks.c";
             WriteFile(path, "#include <stdio.h>\r\n" + ReadFile(path));
         },
         0, ""},
        {"a block deleted by hand",
         [](const TempDir& d) {
             const std::string path = d / "dialog_callbacks.c";
             std::string text = ReadFile(path);
             const std::size_t begin = text.find("/* vorlentia: begin f_Cancel");
             const std::string end = "/* vorlentia: end f_Cancel */\r\n";
             // The count runs from the begin marker through the line end of the end marker. With
             // the begin at 100 and the 31-byte end marker at 150 it is 150 + 31 - 100 = 81.
             text.erase(begin, text.find(end) + end.size() - begin);
             WriteFile(path, text);
         },
         1, "vorlentia-gen: dialog_callbacks.c would change\n"},
        {"the callbacks file missing",
         [](const TempDir& d) { std::filesystem::remove(d / "dialog_callbacks.c"); }, 1,
         "vorlentia-gen: dialog_callbacks.c would change\n"},
        {"a widget added to the layout",
         [](const TempDir& d) {
             // One more widget changes all five files, the callbacks file because it needs a new
             // block.
             WidgetList widgets = ApartLayout();
             AddWidget(widgets, "Button", "Help", 100, 160, 80, 30);
             SaveLayoutFile(d / "dialog.vlt", {420, 218, 16, 6}, widgets);
         },
         1,
         "vorlentia-gen: m.c would change\nvorlentia-gen: a.c would change\n"
         "vorlentia-gen: t.tcl would change\nvorlentia-gen: dialog.c would change\n"
         "vorlentia-gen: dialog_callbacks.c would change\n"},
        {"the callbacks file refused",
         [](const TempDir& d) {
             const std::string path = d / "dialog_callbacks.c";
             // The block of f_Ok has its end already, so this second one has no begin. The
             // expected text stops before the line number, which depends on the length of the
             // file.
             WriteFile(path, ReadFile(path) + "/* vorlentia: end f_Ok */\r\n");
         },
         1, "vorlentia-gen: dialog_callbacks.c:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        TempDir d;
        WriteEveryOutput(d);
        c.Change(d);
        // Taken after the change, so that only what the run itself does can make a difference.
        const auto before = Folder(d);
        const GenRun run = Gen(d, "--check " + EveryOutput);
        EXPECT_EQ(run.code, c.Code) << run.err;
        EXPECT_EQ(run.err.substr(0, c.Err.size()), c.Err);
        // An empty Err matches the start of any output, so this line is what demands silence in
        // those cases.
        EXPECT_EQ(run.err.empty(), c.Err.empty()) << run.err;
        EXPECT_TRUE(Folder(d) == before);
    }
}

TEST(CheckAndApart, UsageErrorsWriteNothing) {
    TempDir dir;
    WriteEveryOutput(dir);
    // A layout under this name is needed by the last case: dialog.vlt.c loses its ".c" and gains
    // "_callbacks.c", which gives the name of the layout file itself.
    std::filesystem::copy_file(dir / "dialog.vlt", dir / "dialog.vlt_callbacks.c");
    const auto before = Folder(dir);
    const std::pair<std::string, std::string> cases[] = {
        {"--check --motif - dialog.vlt", "--motif: --check compares files, not standard output\n"},
        {"--motif-apart - dialog.vlt", "--motif-apart: writes a file beside its own: - has none\n"},
        {"--check dialog.vlt", "At least 1 option from ["},
        {"--check=1 --motif m.c dialog.vlt", "check was given a disallowed flag override\n"},
        // The callbacks file may not be another output or the layout.
        {"--motif-apart dialog.c --motif dialog_callbacks.c dialog.vlt",
         "vorlentia-gen: --motif-apart: dialog_callbacks.c, the file beside dialog.c, is the same "
         "file as --motif\n"},
        {"--motif-apart dialog.vlt.c dialog.vlt_callbacks.c",
         "vorlentia-gen: --motif-apart: dialog.vlt_callbacks.c, the file beside dialog.vlt.c, is "
         "the layout file\n"},
    };
    for (const auto& [arguments, err] : cases) {
        const GenRun run = Gen(dir, arguments);
        EXPECT_EQ(run.code, 2) << arguments;
        // Only the beginning is compared, as more text may follow the message.
        EXPECT_EQ(run.err.substr(0, err.size()), err) << arguments << "\n" << run.err;
    }
    EXPECT_TRUE(Folder(dir) == before);
}

// A refused callbacks file ends the run with 1 and its name and line, and
// neither file is written.
TEST(MotifApartOption, RefusesABrokenCallbacksFileAndWritesNeitherFile) {
    for (const BrokenCallbacks& broken : BrokenCallbacksFiles()) {
        SCOPED_TRACE(broken.Kind);
        TempDir dir;
        SaveLayoutFile(dir / "dialog.vlt", {420, 218, 16, 5}, ApartLayout());
        // A text that no run would write, so that any write to the file shows.
        WriteFile(dir / "dialog.c", "the creation file as it was\n");
        broken.Make(dir / "dialog_callbacks.c");
        const auto before = Folder(dir);
        const GenRun run = Gen(dir, "--motif-apart dialog.c dialog.vlt");
        EXPECT_EQ(run.code, 1);
        // The message of each kind goes on right after the file name, and here the whole output
        // must match.
        EXPECT_EQ(run.err,
                  "vorlentia-gen: dialog_callbacks.c" + std::string(broken.Message) + "\n");
        EXPECT_TRUE(Folder(dir) == before);
    }
}

// The creation file cannot be written (it is a folder): the callbacks file,
// merged and replaced first, is put back as it was.
TEST(MotifApartOption, ACreationFileThatCannotBeWrittenLeavesTheCallbacksFileAsItWas) {
    TempDir dir;
    WriteEveryOutput(dir);
    WidgetList widgets = ApartLayout();
    // The new widget makes the merged callbacks file differ from the old one. Without it, a file
    // not put back would look the same as one that was.
    AddWidget(widgets, "Button", "Help", 100, 160, 80, 30);
    SaveLayoutFile(dir / "dialog.vlt", {420, 218, 16, 6}, widgets);
    std::filesystem::remove(dir / "dialog.c");
    std::filesystem::create_directory(dir / "dialog.c");
    const auto before = Folder(dir);
    const GenRun run = Gen(dir, "--motif-apart dialog.c dialog.vlt");
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.err, "vorlentia-gen: dialog.c: is a folder\n");
    EXPECT_TRUE(Folder(dir) == before);
}
