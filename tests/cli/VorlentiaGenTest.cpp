/*
 * Runs vorlentia-gen as a child process and judges it from outside, by its exit code, its standard
 * error and the files it leaves. Each test saves its layouts into a fresh TempDir, starts the
 * program there with Gen and reads the results back. The first test also runs the editor's output
 * commands in this process, with fakes for the dialog and the canvas, and compares the bytes.
 * Widgets and option names come from Catalogue and Outputs, so a new entry in either is tested
 * without a change here.
 */
#include "cli/GenRun.h"
#include "commands/OutputCommand.h"
#include "layoutfile/LayoutFileIo.h"
#include "model/Catalogue.h"
#include "outputs/Outputs.h"
#include "support/FakeMessageBoxes.h"
#include "support/Layouts.h"
#include "support/OutputFakes.h"
#include "support/TempDir.h"
#include <algorithm>
#include <gtest/gtest.h>

using namespace vorlentia;

namespace {

// Gives one widget for each catalogue entry, told apart by a running number: the third gets the
// number 3 in its text and the values 120, 30, 60 and 47. The quotes and the byte beyond ASCII
// bring awkward text into the comparison of bytes.
WidgetList EveryClass() {
    WidgetList widgets;
    int i = 0;
    for (const CatalogueEntry& entry : Catalogue) {
        ++i;
        AddWidget(widgets, entry.ClassName, "W\xe9 \"" + std::to_string(i) + "\"", Wrap16(i * 40),
                  Wrap16(i * 10), 60, Wrap16(20 + i * 9));
    }
    return widgets;
}

// The options of the table, as CLI11 lists them.
std::string EveryOption() {
    std::string options;
    for (const Output& output : Outputs)
        options += (options.empty() ? "" : ",") + std::string(output.Option);
    return options;
}

} // namespace

// Each of the editor's output commands, with the text height and area the file
// holds, gives the same bytes as the option of the same output.
TEST(VorlentiaGen, WritesTheBytesOfEachOutputCommand) {
    TempDir dir;
    const WidgetList widgets = EveryClass();
    // The first three numbers, 437, 251 and 17, come back below as the editor's area and text
    // height; if they differed, the two sides would not measure alike.
    SaveLayoutFile(dir / "dialog.vlt", {437, 251, 17, 8}, widgets);
    for (const Output& output : Outputs) {
        const std::string option(output.Option);
        ScriptedSaveDialog dialog;
        dialog.Chosen = dir / "editor.out";
        FakeMessageBoxes messages;
        MeasuringCanvas canvas;
        canvas.TextHeightValue = 17;
        const ParentSize area{437, 251};
        const CanvasMeasures measures(canvas, area);
        RunOutputCommand(output, dialog, messages, widgets, measures);

        // The option keeps its dashes, so the Motif file is gen--motif, the name the check after
        // the loop reads.
        const std::string written = dir / ("gen" + option);
        const GenRun run = Gen(dir, option + " " + written + " " + (dir / "dialog.vlt"));
        EXPECT_EQ(run.code, 0) << option << run.err;
        EXPECT_EQ(run.err, "") << option;
        EXPECT_EQ(ReadFile(written), ReadFile(dir / "editor.out")) << option;
    }
    // The area is the file's, not a default, as the Motif file shows.
    EXPECT_NE(ReadFile(dir / "gen--motif").find("XmHeight,251"), std::string::npos);
}

// One run writes every output asked for.
TEST(VorlentiaGen, WritesSeveralOutputsInOneRun) {
    TempDir dir;
    SaveLayoutFile(dir / "dialog.vlt", {420, 218, 16, 1}, EveryClass());
    const GenRun run = Gen(dir, "--motif " + (dir / "d.c") + " --tcltk " + (dir / "d.tcl") +
                                    " --athena " + (dir / "a.c") + " " + (dir / "dialog.vlt"));
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_NE(ReadFile(dir / "d.c").find("Creation_Widget"), std::string::npos);
    EXPECT_NE(ReadFile(dir / "a.c").find("#include <X11/Xaw/Form.h>"), std::string::npos);
    // rfind with position 0 can match only at the start, so this holds only if the script begins
    // with that text.
    EXPECT_EQ(ReadFile(dir / "d.tcl").rfind("package require Tk 8.6", 0), 0u);
}

// Exit code 0 is for help and version, 2 for a command line that is refused, 1 for a layout, an
// output or a standard output that fails the run. The rows share one folder, so the checks at the
// end cover what all the runs left there.
TEST(VorlentiaGen, ExitCodesAndMessages) {
    TempDir dir;
    SaveLayoutFile(dir / "dialog.vlt", {420, 218, 16, 0}, WidgetList());
    // The layout ends after its one byte, so the error is placed just behind it, at column 2.
    WriteFile(dir / "bad.vlt", "{");
    WriteFile(dir / "kept.c", "kept");
    const std::string layout = dir / "dialog.vlt";
    struct Case {
        std::string arguments;
        int code;
        std::string err; // the start of what goes to standard error
    };
    const Case cases[] = {
        {"--help", 0, ""},
        {"--version", 0, ""},
        {"", 2, "LAYOUT is required"},
        {layout, 2, "At least 1 option from [" + EveryOption() + "] is required"},
        {"--motif", 2, "--motif: 1 required FILE missing"},
        {"--motif " + (dir / "a.c") + " --bogus " + layout, 2,
         "The following argument was not expected: --bogus"},
        // Named before the output that the run lacks as well.
        {"--bogus " + layout, 2, "The following argument was not expected: --bogus\n"},
        // An output whose file name was left out takes the next option as it.
        {"--motif --athena " + layout, 2,
         "--motif: --athena looks like an option, not a file name (a file of that name is "
         "./--athena)\n"},
        {"--motif " + (dir / "a.c") + " --tcltk=-d.tcl " + layout, 2,
         "--tcltk: -d.tcl looks like an option, not a file name (a file of that name is "
         "./-d.tcl)\n"},
        {"--help=1", 2, "help was given a disallowed flag override\n"},
        {"--version=x " + layout, 2, "version was given a disallowed flag override\n"},
        {"--motif '' " + layout, 2, "--motif: the file name is empty\n"},
        {"--motif " + (dir / "a.c") + " --tcltk '' " + layout, 2,
         "--tcltk: the file name is empty\n"},
        {"--athena " + dir.Path().string() + " " + layout, 1,
         "vorlentia-gen: " + dir.Path().string() + ": is a folder\n"},
        {"--motif " + (dir / "a.c") + " " + (dir / "absent.vlt"), 1,
         "vorlentia-gen: " + (dir / "absent.vlt") + ": File not found\n"},
        {"--motif " + (dir / "kept.c") + " " + (dir / "bad.vlt"), 1,
         "vorlentia-gen: " + (dir / "bad.vlt") + ": line 1, column 2: syntax error"},
        {"--motif " + (dir / "missing/a.c") + " " + layout, 1,
         "vorlentia-gen: " + (dir / "missing/a.c") + ": File not found\n"},
    };
    for (const Case& c : cases) {
        const GenRun run = Gen(dir, c.arguments);
        EXPECT_EQ(run.code, c.code) << c.arguments;
        // Only as many characters as the row gives are compared: "LAYOUT is required" checks the
        // first 18, a row that ends in a newline checks its whole first line, and the empty text
        // of --help and --version checks nothing.
        EXPECT_EQ(run.err.substr(0, c.err.size()), c.err) << c.arguments;
    }
    EXPECT_NE(Gen(dir, "--help").out.find("--motif FILE"), std::string::npos);
    EXPECT_NE(Gen(dir, "--version").out.find("layout format version 2"), std::string::npos);
    // Help, version and - that cannot be written fail the run, saying why.
    const GenStart full{.stdoutTo = "/dev/full"};
    // StartGen puts this after >, which makes >&-, the shell's way to close a descriptor, so the
    // program starts without standard output.
    const GenStart closed{.stdoutTo = "&-"};
    // Here the shell gets 1< and the name, so descriptor 1 is open but refuses writes.
    const GenStart forReading{.stdoutTo = dir / "kept.c", .opened = Opened::ForReading};
    const std::string isClosed = "vorlentia-gen: standard output is closed\n";
    const std::string isForReading = "vorlentia-gen: standard output is open only for reading\n";
    const struct {
        std::string arguments;
        GenStart start;
        std::string err;
    } unwritable[] = {
        {"--help", full, "vorlentia-gen: standard output: Disk full\n"},
        {"--version", full, "vorlentia-gen: standard output: Disk full\n"},
        {"--motif - " + layout, full, "vorlentia-gen: standard output: Disk full\n"},
        {"--help", closed, isClosed},
        {"--version", closed, isClosed},
        {"--motif - " + layout, closed, isClosed},
        {"--help", forReading, isForReading},
        {"--motif - " + layout, forReading, isForReading},
    };
    for (const auto& c : unwritable) {
        const GenRun run = Gen(dir, c.arguments, c.start);
        EXPECT_EQ(run.code, 1) << c.arguments << " >" << c.start.stdoutTo;
        EXPECT_EQ(run.err, c.err) << c.arguments << " >" << c.start.stdoutTo;
    }
    EXPECT_EQ(ReadFile(dir / "kept.c"), "kept");
    // Several rows name a.c as a good output beside a mistake, which must stop the run before it
    // is written. The other two would appear if an option were taken as a file name, since the
    // program runs in this folder.
    for (const char* name : {"a.c", "--athena", "-d.tcl"})
        EXPECT_FALSE(std::filesystem::exists(dir / name)) << name;
}
