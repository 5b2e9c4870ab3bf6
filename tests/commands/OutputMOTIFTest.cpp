/*
 * Drives the editor's Motif output command through a shared fixture: a test sets the answer of the
 * scripted save dialog, calls Run, then looks at the file and at the message boxes that were
 * recorded. The fixture's starting widgets give one fixed text, which several tests compare byte
 * for byte. The failure tests tell two reports apart: a file that cannot be opened gives a
 * warning, and a write that fails later gives an error.
 */
#include "generator/motif/MotifFile.h"
#include "ports/Guard.h"
#include "support/FakeMessageBoxes.h"
#include "support/Layouts.h"
#include "support/MotifFiles.h"
#include "support/OutputCommandTest.h"
#include "support/OutputFakes.h"
#include "support/TempDir.h"
#include <gtest/gtest.h>
#include <unistd.h>

using namespace vorlentia;

namespace {

// The file expected for a button and a check box of two entries, with CRLF line ends throughout.
// The 2 appears as the size of both arrays and as the loop limit, and these must agree. The
// button's callback gets NULL, while each check box entry passes its index, so one callback serves
// both entries.
const std::string WorkedExampleFile =
    "typedef struct dialog {\r\n"
    "        int t_CheckBox1[2];\r\n"
    "} DIALOG;\r\n"
    "DIALOG diag; \r\n"
    " \r\n"
    "/* Widgets */ \r\n"
    " \r\n"
    "Widget w_Button0,\r\n"
    "w_CheckBox1,CheckBox1[2];\r\n"
    " \r\n"
    "/* Callback */\r\n"
    "void f_Button0(Widget w,XtPointer client,XtPointer appel)\r\n"
    "{\r\n"
    "}\r\n"
    "void f_CheckBox1(Widget w,XtPointer client,XtPointer appel)\r\n"
    "{\r\n"
    "diag.t_CheckBox1[(int) client]=diag.t_CheckBox1[(int) client]&1;\r\n"
    "}\r\n" +
    MotifCreation420x218 +
    "ac=0;\r\n"
    "XtSetArg(args[ac],XmX,40);ac++;\r\n"
    "XtSetArg(args[ac],XmY,30);ac++;\r\n"
    "XtSetArg(args[ac],XmWidth,76);ac++;\r\n"
    "XtSetArg(args[ac],XmHeight,30);ac++;\r\n"
    "w_Button0=XmCreatePushButton(father,\"Button0\",args,ac);\r\n"
    "XtAddCallback(w_Button0,XmNActiveCallback,f_Button0,NULL);\r\n"
    "XtManagechild(w_Button0);\r\n"
    "ac=0;\r\n"
    "XtSetArg(args[ac],XmX,40);ac++;\r\n"
    "XtSetArg(args[ac],XmY,80);ac++;\r\n"
    "XtSetArg(args[ac],XmWidth,92);ac++;\r\n"
    "XtSetArg(args[ac],XmHeight,32);ac++;\r\n"
    "w_CheckBox1=XmCreateRowColumn(father,\"CheckBox1\",args,ac);\r\n"
    "for (i=0;i<2;i++) {\r\n"
    "CheckBox1[i]=XmCreateCheckBox(w_CheckBox1,\"make_tab\",NULL,0);\r\n"
    "XtAddCallback(CheckBox1[i],XmNCallback,f_CheckBox1,i);\r\n"
    "XtManagechild(CheckBox1[i]);\r\n"
    "}\r\n"
    "XtManagechild(w_CheckBox1);\r\n"
    "}\r\n";

class OutputCommand : public OutputCommandTest<OutputRow("Output MOTIF")> {
  protected:
    void ExpectNothingShown() const {
        EXPECT_TRUE(messages.warnings.empty());
        EXPECT_TRUE(messages.errors.empty());
    }
};

} // namespace

TEST_F(OutputCommand, WritesTheWorkedExample) {
    dialog.Chosen = dir / "dialog.c";
    Run();
    ExpectNothingShown();
    EXPECT_EQ(ReadFile(dialog.Chosen), WorkedExampleFile);
    // Counts the lines of the expected text itself, so an accidental edit to the constant shows up
    // even if the command changes along with it.
    EXPECT_EQ(std::count(WorkedExampleFile.begin(), WorkedExampleFile.end(), '\n'), 47);
    EXPECT_EQ(dialog.Filters, std::vector<std::string>{"C Motif *.c|*.c"});
}

TEST_F(OutputCommand, EmptyLayoutStillWritesAllThreeSections) {
    // The fixture starts with the widgets of the worked example, so they have to go first.
    widgets.Clear();
    dialog.Chosen = dir / "empty.c";
    Run();
    EXPECT_EQ(ReadFile(dialog.Chosen), EmptyLayoutFile);
}

TEST_F(OutputCommand, CancelTouchesNothing) {
    const std::string existing = dir / "keep.c";
    WriteFile(existing, "old");
    for (const std::string& name : {existing, dir / "new.c"}) {
        dialog.Chosen = name;
        // Chosen still holds a usable name, so a command that ignored the cancelled dialog would
        // write there and be caught, both over an old file and as a new one.
        dialog.Confirms = false;
        Run();
    }
    ExpectNothingShown();
    EXPECT_EQ(ReadFile(existing), "old");
    EXPECT_FALSE(std::filesystem::exists(dir / "new.c"));
}

TEST_F(OutputCommand, ReplacesAnExistingFileWithoutAsking) {
    dialog.Chosen = dir / "old.c";
    // Far longer than the new content: if the old file were not cut, a tail of it would remain and
    // the comparison would fail.
    WriteFile(dialog.Chosen, std::string(100000, 'o'));
    Run();
    ExpectNothingShown();
    EXPECT_EQ(ReadFile(dialog.Chosen), WorkedExampleFile);
}

TEST_F(OutputCommand, UsesTheNameAsChosen) {
    const std::string longName = std::string(120, 'n');
    for (const std::string& name : {std::string("dialog"), std::string("two.dots.txt"), longName}) {
        dialog.Chosen = dir / name;
        Run();
        EXPECT_EQ(ReadFile(dialog.Chosen), WorkedExampleFile) << name;
    }
    ExpectNothingShown();
    // The name alone has 120 characters; this keeps the case a long one if the name above is
    // edited.
    EXPECT_GT((dir / longName).size(), 79u);
    // The name without an extension must not have gained one.
    EXPECT_FALSE(std::filesystem::exists(dir / "dialog.c"));
    // One entry for each of the three names, so no temporary or backup file stays behind either.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 3);
}

TEST_F(OutputCommand, SetsTheFilterOnEveryRun) {
    dialog.Chosen = dir / "a.c";
    Run();
    dialog.Confirms = false;
    Run();
    // Two entries, because the cancelled second run also hands the filter to the dialog.
    EXPECT_EQ(dialog.Filters, (std::vector<std::string>{"C Motif *.c|*.c", "C Motif *.c|*.c"}));
}

// The sizes and the text height are those of the moment of writing, after the dialog.
TEST_F(OutputCommand, MeasuresWhenItWrites) {
    const std::string text = RunWithLateSizes(dir / "late.c");
    EXPECT_NE(text.find("XtSetArg(args[ac],XmWidth,640);ac++;\r\n"
                        "XtSetArg(args[ac],XmHeight,300);ac++;\r\n"),
              std::string::npos);
    // The check box has 2 entries in the worked example and 4 here; the array size and the loop
    // limit below must both follow the late values.
    EXPECT_NE(text.find("        int t_CheckBox1[4];\r\n"), std::string::npos);
    EXPECT_NE(text.find("for (i=0;i<4;i++) {\r\n"), std::string::npos);
    // The sample text is measured once for the whole file, not once for each widget.
    EXPECT_EQ(canvas.Measured, std::vector<std::string>{"azer"});
}

TEST_F(OutputCommand, FileThatCannotBeCreatedGivesErrorFile) {
    const std::string plain = dir / "plain";
    WriteFile(plain, "plain");
    std::filesystem::create_directory(dir / "folder");
    // These fail for root too: a regular file as a directory, a directory as
    // the file, a directory that does not exist, an empty name.
    const std::string targets[] = {plain + "/dialog.c", dir / "folder", dir / "missing/dialog.c",
                                   ""};
    for (const std::string& target : targets) {
        // The fake collects warnings across runs, so without this the second target would find two
        // of them.
        messages.warnings.clear();
        dialog.Chosen = target;
        Run();
        EXPECT_EQ(messages.warnings, std::vector<std::string>{"error file"}) << target;
        EXPECT_TRUE(messages.errors.empty()) << target;
    }
    EXPECT_EQ(ReadFile(plain), "plain");
    EXPECT_TRUE(std::filesystem::is_empty(dir / "folder"));
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
}

TEST_F(OutputCommand, ReadOnlyFileGivesErrorFileAndStaysAsItWas) {
    dialog.Chosen = dir / "readonly.c";
    WriteFile(dialog.Chosen, "kept");
    std::filesystem::permissions(dialog.Chosen, std::filesystem::perms::owner_read);
    // Permission bits do not hold root back, so the plain check works only for other users.
    if (::geteuid() != 0) {
        Run();
        EXPECT_EQ(messages.warnings, std::vector<std::string>{"error file"});
    } else {
        // Root may write any file: the command runs as nobody, in a child process, in a
        // folder that everyone may write to.
        std::filesystem::permissions(dir.Path(), std::filesystem::perms::all);
        // The group is dropped first, since a process that has given up root can no longer change
        // it. What the child records in messages is lost to the parent, so the result travels as
        // the exit code: 0 for the expected warning, 1 for anything else, 2 if the change of user
        // failed.
        EXPECT_EXIT(
            {
                if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                    std::_Exit(2);
                Run();
                std::_Exit(messages.warnings == std::vector<std::string>{"error file"} ? 0 : 1);
            },
            testing::ExitedWithCode(0), "");
    }
    // The file is on disk, so this check holds for the run in the child process as well.
    EXPECT_EQ(ReadFile(dialog.Chosen), "kept");
}

TEST_F(OutputCommand, FullDiskEndsInTheErrorReport) {
    // This device can be opened and fails only on writing, so the error box is expected and not
    // the "error file" warning.
    dialog.Chosen = "/dev/full";
    Run();
    EXPECT_TRUE(messages.warnings.empty());
    EXPECT_EQ(messages.errors, std::vector<std::string>{"Disk full"});
}
