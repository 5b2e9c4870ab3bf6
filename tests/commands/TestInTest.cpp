#include "commands/TestIn.h"
#include "generator/athena/AthenaProgram.h"
#include "generator/motif/MotifFile.h"
#include "generator/tcltk/TclTkScript.h"
#include "generator/uil/UilModule.h"
#include "support/Layouts.h"
#include "support/RecordingFile.h"
#include <algorithm>
#include <gtest/gtest.h>

using namespace vorlentia;

// Each toolkit shows what its own Output command writes, wherever that output's
// row stands in the table.
TEST(TestIn, EachToolkitWritesItsOwnOutput) {
    using Writer = void (*)(OutputFile&, const WidgetList&, Int16, ParentSize);
    const std::pair<Toolkit, Writer> cases[] = {
        {Toolkit::Motif, WriteMotifFile},
        {Toolkit::Athena, WriteAthenaProgram},
        {Toolkit::Tk, WriteTclTkScript},
        {Toolkit::MotifUil, WriteUilModule},
    };
    const WidgetList widgets = WorkedExampleLayout();
    for (const auto& [toolkit, writer] : cases) {
        RecordingFile shown;
        RecordingFile written;
        WriteDialog(toolkit, shown, widgets, 13, {420, 218});
        writer(written, widgets, 13, {420, 218});
        EXPECT_TRUE(shown.Bytes == written.Bytes) << static_cast<int>(toolkit);
    }
}

// The companion header steps Motif's items by the canvas line it is given.
TEST(TestIn, MotifIsBuiltForTheCanvasLine) {
    const std::vector<std::string> build = StepsFor(Toolkit::Motif, "/f", 13).Build.at(0);
    EXPECT_EQ(std::ranges::count(build, "-DVORLENTIA_TEXT_HEIGHT=13"), 1);
}

// The module is compiled by uil before the Mrm program that fetches it is built,
// with callbacks that do nothing for each procedure the module names.
TEST(TestIn, MotifUilCompilesTheModuleThenBuildsTheMrmProgram) {
    const ToolkitSteps steps = StepsFor(Toolkit::MotifUil, "/f", 13);
    EXPECT_EQ(steps.Source, "/f/dialog.uil");
    EXPECT_EQ(steps.Callbacks, "/f/callbacks.c");
    ASSERT_EQ(steps.Build.size(), 2u);
    EXPECT_EQ(steps.Build[0], (std::vector<std::string>{"uil", "-o", "dialog.uid", "dialog.uil"}));
    EXPECT_EQ(steps.Build[1][0], "gcc");
    EXPECT_EQ(std::ranges::count(steps.Build[1], "-lMrm"), 1);
    EXPECT_EQ(std::ranges::count(steps.Build[1], "callbacks.c"), 1);
    EXPECT_EQ(steps.Run, (std::vector<std::string>{"/f/dialog", "-geometry", "+0+0"}));
    RecordingFile callbacks;
    WriteCallbacks(callbacks, WorkedExampleLayout(), 13);
    EXPECT_EQ(callbacks.Bytes, "#include <X11/Intrinsic.h>\n"
                               "void f_Button0(Widget w, XtPointer client, XtPointer call) {}\n"
                               "void f_CheckBox1(Widget w, XtPointer client, XtPointer call) {}\n");
}

// gcc 12's words for a missing header or library, and a plain compiler error.
TEST(TestIn, MissingPackageIsReadFromTheCompilersWords) {
    const std::pair<const char*, const char*> cases[] = {
        {"In file included from <command-line>:\n"
         "./vorlentia_motif.h:9:10: fatal error: Xm/Xm.h: No such file or directory\n",
         "libmotif-dev"},
        {"/usr/bin/ld: cannot find -lXm: No such file or directory\n", "libmotif-dev"},
        {"uil_main.c:18:10: fatal error: Mrm/MrmPublic.h: No such file or directory\n",
         "libmotif-dev"},
        {"/usr/bin/ld: cannot find -lMrm: No such file or directory\n", "libmotif-dev"},
        {"dialog.c:13:10: fatal error: X11/Xaw/AsciiText.h: No such file or directory\n",
         "libxaw7-dev"},
        {"/usr/bin/ld: cannot find -lXaw: No such file or directory\n", "libxaw7-dev"},
        {"/usr/bin/ld: cannot find -lXmu: No such file or directory\n", "libxmu-dev"},
        {"dialog.c:8:10: fatal error: X11/Intrinsic.h: No such file or directory\n", "libxt-dev"},
        {"dialog.c:3:19: error: expected '=', ',', ';', 'asm' or '__attribute__' before "
         "'Area0'\n",
         ""},
        {"", ""},
    };
    for (const auto& [output, package] : cases)
        EXPECT_EQ(MissingPackage(output), package) << output;
}

TEST(TestIn, ProgramsAreNamedByTheirPackage) {
    EXPECT_EQ(PackageOfProgram("wish8.6"), "tk8.6");
    EXPECT_EQ(PackageOfProgram("gcc"), "gcc");
    EXPECT_EQ(PackageOfProgram("uil"), "uil");
}

// A box shows the first lines of a long output, and says that more were cut.
TEST(TestIn, FirstLinesCutALongOutput) {
    const auto lines = [](int count, bool lastEnds) {
        std::string text;
        for (int i = 0; i < count; ++i)
            text += "line " + std::to_string(i) + (i + 1 < count || lastEnds ? "\n" : "");
        return text;
    };
    EXPECT_EQ(FirstLines(""), "");
    EXPECT_EQ(FirstLines(lines(3, false)), lines(3, false));
    // Exactly ShownLines lines is still uncut, whether or not the last one ends in a newline.
    EXPECT_EQ(FirstLines(lines(ShownLines, true)), lines(ShownLines, true));
    EXPECT_EQ(FirstLines(lines(ShownLines, false)), lines(ShownLines, false));
    // The last line kept was followed by another, so it keeps its newline and the "..." stands on
    // its own line.
    EXPECT_EQ(FirstLines(lines(ShownLines + 1, false)), lines(ShownLines, true) + "...\n");
    EXPECT_EQ(FirstLines(lines(500, true)), lines(ShownLines, true) + "...\n");
}
