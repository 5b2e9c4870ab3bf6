/*
 * Compares generated Athena C programs with expected text, first through the writer alone and then
 * through the output command. The two complete expected files are joined from shared fixed parts
 * and the lines that depend on the layout, while the narrower tests search the output for single
 * fragments. The writer tests go through Written, which collects the bytes in memory. The command
 * tests run on fake dialogs, messages and canvas but write real files, and the worked example
 * serves both routes, so a change to its expected text affects both.
 */
#include "generator/athena/AthenaProgram.h"
#include "ports/Guard.h"
#include "support/AthenaFiles.h"
#include "support/FakeMessageBoxes.h"
#include "support/Layouts.h"
#include "support/OutputCommandTest.h"
#include "support/OutputFakes.h"
#include "support/RecordingFile.h"
#include "support/TempDir.h"
#include <algorithm>
#include <gtest/gtest.h>

using namespace vorlentia;

namespace {

// The check box has two items that share one callback and are told apart by the index passed as
// client data, which is also the index into the record. Item 0 is captioned with the text and its
// index, "CheckBox10", and the last one with the text alone. Items lie 16 apart but are 17 high:
// the first covers rows 96 to 112 and the second starts at 112, so their borders share a row.
const std::string WorkedExampleFile =
    AthenaOpening +
    "typedef struct dialog {\n"
    "    int t_CheckBox1[2];\n"
    "} DIALOG;\n"
    "DIALOG diag;\n"
    "\n"
    "/* One widget per control. */\n"
    "Widget w_Button0;\n"
    "Widget w_CheckBox1[2];\n"
    "\n" +
    AthenaPlace +
    "void f_Button0(Widget w, XtPointer client, XtPointer call)\n"
    "{\n"
    "}\n"
    "\n"
    "void f_CheckBox1(Widget w, XtPointer client, XtPointer call)\n"
    "{\n"
    "    Boolean state;\n"
    "    XtVaGetValues(w, XtNstate, &state, NULL);\n"
    "    diag.t_CheckBox1[(intptr_t)client] = state;\n"
    "}\n"
    "\n"
    "/* Builds the dialog in father, an Athena Form. */\n"
    "void Creation_Widget(Widget father)\n"
    "{\n" +
    AthenaForm420x218 +
    "\n"
    "    n = Place(args, 40, 30, 76, 30, 1);\n"
    "    XtSetArg(args[n], XtNlabel, \"Button0\"); n++;\n"
    "    w_Button0 = XtCreateManagedWidget(\"w_Button0\", commandWidgetClass, father, args, n);\n"
    "    XtAddCallback(w_Button0, XtNcallback, f_Button0, NULL);\n"
    "\n"
    "    n = Place(args, 40, 96, 97, 17, 1);\n"
    "    XtSetArg(args[n], XtNlabel, \"CheckBox10\"); n++;\n"
    "    w_CheckBox1[0] = XtCreateManagedWidget(\"w_CheckBox1\", toggleWidgetClass, father, args, "
    "n);\n"
    "    XtAddCallback(w_CheckBox1[0], XtNcallback, f_CheckBox1, (XtPointer)(intptr_t)0);\n"
    "\n"
    "    n = Place(args, 40, 112, 97, 17, 1);\n"
    "    XtSetArg(args[n], XtNlabel, \"CheckBox1\"); n++;\n"
    "    w_CheckBox1[1] = XtCreateManagedWidget(\"w_CheckBox1\", toggleWidgetClass, father, args, "
    "n);\n"
    "    XtAddCallback(w_CheckBox1[1], XtNcallback, f_CheckBox1, (XtPointer)(intptr_t)1);\n"
    "}\n"
    "\n" +
    AthenaMain;

// Only controls that hold a value get a record member, so the button, drawing area and label have
// none. Text callbacks are also called once directly after creation, which fills the record with
// the starting text; the XtFree in them then gets the null of a zeroed global. The second radio
// item joins the group through w_Radio7[0], so that widget has to be created first. Radio data
// counts from 1 because 0 would be a null pointer, which Xaw uses for no selection, while the
// callback index still counts from 0.
const std::string EveryClassFile =
    AthenaOpening +
    "typedef struct dialog {\n"
    "    int t_CheckBox1[3];\n"
    "    char *t_Edit3;\n"
    "    char *t_Memo4;\n"
    "    int t_ListBox6;\n"
    "    int t_Radio7[2];\n"
    "} DIALOG;\n"
    "DIALOG diag;\n"
    "\n"
    "/* One widget per control. */\n"
    "Widget w_Button0;\n"
    "Widget w_CheckBox1[3];\n"
    "Widget w_Drawing2;\n"
    "Widget w_Edit3;\n"
    "Widget w_Memo4;\n"
    "Widget w_Label5;\n"
    "Widget w_ListBox6;\n"
    "Widget w_Radio7[2];\n"
    "\n" +
    AthenaPlace +
    "void f_Button0(Widget w, XtPointer client, XtPointer call)\n"
    "{\n"
    "}\n"
    "\n"
    "void f_CheckBox1(Widget w, XtPointer client, XtPointer call)\n"
    "{\n"
    "    Boolean state;\n"
    "    XtVaGetValues(w, XtNstate, &state, NULL);\n"
    "    diag.t_CheckBox1[(intptr_t)client] = state;\n"
    "}\n"
    "\n"
    "void f_Drawing2(Widget w, XtPointer client, XEvent *event, Boolean *dispatch)\n"
    "{\n"
    "}\n"
    "\n"
    "void f_Edit3(Widget w, XtPointer client, XtPointer call)\n"
    "{\n"
    "    String text;\n"
    "    XtVaGetValues(w, XtNstring, &text, NULL);\n"
    "    XtFree(diag.t_Edit3);\n"
    "    diag.t_Edit3 = XtNewString(text);\n"
    "}\n"
    "\n"
    "void f_Memo4(Widget w, XtPointer client, XtPointer call)\n"
    "{\n"
    "    String text;\n"
    "    XtVaGetValues(w, XtNstring, &text, NULL);\n"
    "    XtFree(diag.t_Memo4);\n"
    "    diag.t_Memo4 = XtNewString(text);\n"
    "}\n"
    "\n"
    "void f_ListBox6(Widget w, XtPointer client, XtPointer call)\n"
    "{\n"
    "    diag.t_ListBox6 = ((XawListReturnStruct *)call)->list_index;\n"
    "}\n"
    "\n"
    "void f_Radio7(Widget w, XtPointer client, XtPointer call)\n"
    "{\n"
    "    Boolean state;\n"
    "    XtVaGetValues(w, XtNstate, &state, NULL);\n"
    "    diag.t_Radio7[(intptr_t)client] = state;\n"
    "}\n"
    "\n"
    "/* Builds the dialog in father, an Athena Form. */\n"
    "void Creation_Widget(Widget father)\n"
    "{\n"
    "    static String noItems[] = {NULL};\n" +
    AthenaForm420x218 +
    "\n"
    "    n = Place(args, 40, 30, 76, 30, 1);\n"
    "    XtSetArg(args[n], XtNlabel, \"Button0\"); n++;\n"
    "    w_Button0 = XtCreateManagedWidget(\"w_Button0\", commandWidgetClass, father, args, n);\n"
    "    XtAddCallback(w_Button0, XtNcallback, f_Button0, NULL);\n"
    "\n"
    "    n = Place(args, 40, 96, 97, 17, 1);\n"
    "    XtSetArg(args[n], XtNlabel, \"CheckBox10\"); n++;\n"
    "    w_CheckBox1[0] = XtCreateManagedWidget(\"w_CheckBox1\", toggleWidgetClass, father, args, "
    "n);\n"
    "    XtAddCallback(w_CheckBox1[0], XtNcallback, f_CheckBox1, (XtPointer)(intptr_t)0);\n"
    "\n"
    "    n = Place(args, 40, 112, 97, 17, 1);\n"
    "    XtSetArg(args[n], XtNlabel, \"CheckBox11\"); n++;\n"
    "    w_CheckBox1[1] = XtCreateManagedWidget(\"w_CheckBox1\", toggleWidgetClass, father, args, "
    "n);\n"
    "    XtAddCallback(w_CheckBox1[1], XtNcallback, f_CheckBox1, (XtPointer)(intptr_t)1);\n"
    "\n"
    "    n = Place(args, 40, 128, 97, 17, 1);\n"
    "    XtSetArg(args[n], XtNlabel, \"CheckBox1\"); n++;\n"
    "    w_CheckBox1[2] = XtCreateManagedWidget(\"w_CheckBox1\", toggleWidgetClass, father, args, "
    "n);\n"
    "    XtAddCallback(w_CheckBox1[2], XtNcallback, f_CheckBox1, (XtPointer)(intptr_t)2);\n"
    "\n"
    "    n = Place(args, 200, 10, 100, 60, 1);\n"
    "    XtSetArg(args[n], XtNbackground, WhitePixelOfScreen(XtScreen(father))); n++;\n"
    "    w_Drawing2 = XtCreateManagedWidget(\"w_Drawing2\", widgetClass, father, args, n);\n"
    "    XtAddEventHandler(w_Drawing2, ExposureMask, False, f_Drawing2, NULL);\n"
    "\n"
    "    n = Place(args, 200, 90, 120, 30, 1);\n"
    "    XtSetArg(args[n], XtNeditType, XawtextEdit); n++;\n"
    "    XtSetArg(args[n], XtNstring, \"Edit3\"); n++;\n"
    "    w_Edit3 = XtCreateManagedWidget(\"w_Edit3\", asciiTextWidgetClass, father, args, n);\n"
    "    XtOverrideTranslations(w_Edit3, XtParseTranslationTable(\"<Key>Return: no-op()\"));\n"
    "    XtAddCallback(XawTextGetSource(w_Edit3), XtNcallback, f_Edit3, NULL);\n"
    "    f_Edit3(XawTextGetSource(w_Edit3), NULL, NULL);\n"
    "\n"
    "    n = Place(args, 10, 140, 150, 70, 1);\n"
    "    XtSetArg(args[n], XtNeditType, XawtextEdit); n++;\n"
    "    XtSetArg(args[n], XtNscrollVertical, XawtextScrollAlways); n++;\n"
    "    XtSetArg(args[n], XtNwrap, XawtextWrapWord); n++;\n"
    "    XtSetArg(args[n], XtNstring, \"Memo4\"); n++;\n"
    "    w_Memo4 = XtCreateManagedWidget(\"w_Memo4\", asciiTextWidgetClass, father, args, n);\n"
    "    XtAddCallback(XawTextGetSource(w_Memo4), XtNcallback, f_Memo4, NULL);\n"
    "    f_Memo4(XawTextGetSource(w_Memo4), NULL, NULL);\n"
    "\n"
    "    n = Place(args, -5, 3, 68, 30, 0);\n"
    "    XtSetArg(args[n], XtNlabel, \"Label5\"); n++;\n"
    "    XtSetArg(args[n], XtNjustify, XtJustifyLeft); n++;\n"
    "    w_Label5 = XtCreateManagedWidget(\"w_Label5\", labelWidgetClass, father, args, n);\n"
    "\n"
    "    n = Place(args, 330, 60, 80, 90, 1);\n"
    "    XtSetArg(args[n], XtNlist, noItems); n++;\n"
    "    XtSetArg(args[n], XtNnumberStrings, 0); n++;\n"
    "    XtSetArg(args[n], XtNdefaultColumns, 1); n++;\n"
    "    XtSetArg(args[n], XtNforceColumns, True); n++;\n"
    "    w_ListBox6 = XtCreateManagedWidget(\"w_ListBox6\", listWidgetClass, father, args, n);\n"
    "    XtAddCallback(w_ListBox6, XtNcallback, f_ListBox6, NULL);\n"
    "    diag.t_ListBox6 = XAW_LIST_NONE;\n"
    "\n"
    "    n = Place(args, 180, 156, 113, 17, 1);\n"
    "    XtSetArg(args[n], XtNlabel, \"Radio70\"); n++;\n"
    "    XtSetArg(args[n], XtNradioData, (XtPointer)(intptr_t)1); n++;\n"
    "    w_Radio7[0] = XtCreateManagedWidget(\"w_Radio7\", toggleWidgetClass, father, args, n);\n"
    "    XtOverrideTranslations(w_Radio7[0], XtParseTranslationTable(\"<Btn1Down>,<Btn1Up>: set() "
    "notify()\"));\n"
    "    XtAddCallback(w_Radio7[0], XtNcallback, f_Radio7, (XtPointer)(intptr_t)0);\n"
    "\n"
    "    n = Place(args, 180, 172, 113, 17, 1);\n"
    "    XtSetArg(args[n], XtNlabel, \"Radio7\"); n++;\n"
    "    XtSetArg(args[n], XtNradioGroup, w_Radio7[0]); n++;\n"
    "    XtSetArg(args[n], XtNradioData, (XtPointer)(intptr_t)2); n++;\n"
    "    w_Radio7[1] = XtCreateManagedWidget(\"w_Radio7\", toggleWidgetClass, father, args, n);\n"
    "    XtOverrideTranslations(w_Radio7[1], XtParseTranslationTable(\"<Btn1Down>,<Btn1Up>: set() "
    "notify()\"));\n"
    "    XtAddCallback(w_Radio7[1], XtNcallback, f_Radio7, (XtPointer)(intptr_t)1);\n"
    "}\n"
    "\n" +
    AthenaMain;

// The default area has to agree with the AthenaForm420x218 part of the expected files, and the
// default text height with the item counts written in them.
std::string Written(const WidgetList& widgets, Int16 textHeight = TestTextHeight,
                    ParentSize area = {420, 218}) {
    RecordingFile file;
    WriteAthenaProgram(file, widgets, textHeight, area);
    return file.Bytes;
}

} // namespace

TEST(AthenaProgram, WritesTheWorkedExample) {
    EXPECT_EQ(Written(WorkedExampleLayout()), WorkedExampleFile);
}

TEST(AthenaProgram, WritesEveryClass) {
    EXPECT_EQ(Written(EveryClassLayout()), EveryClassFile);
}

// Texts of every kind stay inside escaped strings and names: the file is
// printable ASCII with LF line ends, and no text reaches a comment.
TEST(AthenaProgram, HostileTextsGivePlainAsciiAndSafeNames) {
    WidgetList widgets;
    AddWidget(widgets, "Label", EveryByte(), 0, 0, 50, 20);
    // In a comment this text would end it and turn the rest into code. Inside a string literal it
    // is harmless, so the label is expected unchanged.
    AddWidget(widgets, "Button", "*/ int x; /*", 0, 0, 50, 20);
    // The backslash keeps this source free of a trigraph: the text itself is two question marks
    // and an equals sign, which a C compiler honouring trigraphs would read as #. The generated
    // file must therefore not contain the three characters in a row.
    AddWidget(widgets, "Edit", "?\?=", 0, 0, 50, 20);
    AddWidget(widgets, "Button", "int", 0, 0, 50, 20);
    AddWidget(widgets, "Button", "int", 0, 0, 50, 20);
    AddWidget(widgets, "Button", "int_2", 0, 0, 50, 20);
    const std::string text = Written(widgets);
    // Bytes from 0x80 up fail this test whether char is signed or not: as negative values they are
    // below 0x20, as positive ones above 0x7E. Tabs and carriage returns fail as well.
    EXPECT_TRUE(std::all_of(text.begin(), text.end(),
                            [](char c) { return c == '\n' || (c >= 0x20 && c <= 0x7E); }));
    EXPECT_NE(text.find("XtNlabel, \"*/ int x; /*\");"), std::string::npos);
    EXPECT_EQ(text.find("?\?="), std::string::npos);
    for (const char* name : {"w_int = ", "w_int_2 = ", "w_int_2_2 = ", "w____int_x____ = "})
        EXPECT_NE(text.find(name), std::string::npos) << name;
}

// An item list without items gives nothing at all; a layout without values
// still has a record with a member, and no list of items is declared.
TEST(AthenaProgram, WidgetsWithoutControlsLeaveNoTrace) {
    WidgetList widgets;
    // A height of 15 is less than one text height of 16, so no item fits; the negative height
    // below gives none either.
    AddWidget(widgets, "CheckBox", "None", 10, 10, 50, 15);
    AddWidget(widgets, "RadioButton", "Less", 10, 10, 50, -20);
    const std::string text = Written(widgets);
    EXPECT_EQ(text.find("None"), std::string::npos);
    EXPECT_EQ(text.find("Less"), std::string::npos);
    // Standard C has no struct without members, so a placeholder member stands in when no control
    // holds a value. The search for "None" above is case-sensitive and does not meet it.
    EXPECT_NE(text.find("typedef struct dialog {\n    int none;\n} DIALOG;\n"), std::string::npos);
    EXPECT_EQ(text.find("noItems"), std::string::npos);
}

// A layout area without pixels still gives the Form one, its corner child included.
TEST(AthenaProgram, AreaOfNoPixelsGivesTheSmallestWindow) {
    // X refuses windows of zero width or height, so both the zero and the negative size have to be
    // raised to 1.
    const std::string text = Written(WidgetList(), TestTextHeight, {0, -5});
    EXPECT_NE(text.find("    XtSetArg(args[n], XtNwidth, 1); n++;\n"
                        "    XtSetArg(args[n], XtNheight, 1); n++;\n"),
              std::string::npos);
    EXPECT_NE(text.find("n = Place(args, 0, 0, 1, 1, 0);"), std::string::npos);
}

// Anchored controls are listed with their outer place, size and border and the
// sides they keep, and placed anew when the Form is resized; the file of a
// layout without them has none of it.
TEST(AthenaProgram, AnchoredControlsAreListedAndFollowTheForm) {
    WidgetList widgets;
    AddWidget(widgets, "Button", "kept", 10, 20, 76, 30);
    AddWidget(widgets, "Label", "stretched", 10, 60, 300, 24).Anchored = {true, true, true, false};
    // Items are anchored one by one, not as a group. The height of 32 holds two items of text
    // height 16, the first 16 below the top of 93, at 109, and the second at 125. Their size is
    // the item size of 113 by 17, not the 80 by 32 of the widget.
    AddWidget(widgets, "RadioButton", "centred", 171, 93, 80, 32).Anchored = {false, false, false,
                                                                              false};
    const std::string text = Written(widgets);
    // The search starts at the head of the table and runs to its closing brace, so it also proves
    // that the button, whose anchoring was left at its default, has no row.
    EXPECT_NE(text.find("static const struct Anchored anchored[] = {\n"
                        "    {&w_stretched, 10, 60, 300, 24, 0, 1, 1, 1, 0},\n"
                        "    {&w_centred[0], 171, 109, 113, 17, 1, 0, 0, 0, 0},\n"
                        "    {&w_centred[1], 171, 125, 113, 17, 1, 0, 0, 0, 0},\n"
                        "};\n"),
              std::string::npos);
    // The layout's own 420 and 218 are written into the program as the sizes that the resized Form
    // is measured against.
    EXPECT_NE(text.find("        FollowAxis(&x, &width, a->left, a->right, 420, "
                        "event->xconfigure.width);\n"
                        "        FollowAxis(&y, &height, a->top, a->bottom, 218, "
                        "event->xconfigure.height);\n"),
              std::string::npos);
    // The closing brace in the search pins this as the last statement of the function. By then the
    // widgets that the table points to have been created.
    EXPECT_NE(text.find("    XtAddEventHandler(father, StructureNotifyMask, False, FollowAnchors, "
                        "NULL);\n}\n"),
              std::string::npos);
    EXPECT_EQ(Written(EveryClassLayout()).find("Anchored"), std::string::npos);
}

namespace {

using OutputAthenaCommand = OutputCommandTest<OutputRow("Output Athena")>;

} // namespace

TEST_F(OutputAthenaCommand, WritesTheFileChosenWithItsOwnFilter) {
    dialog.Chosen = dir / "dialog";
    // The old content is longer than the program to be written, so a file that was not truncated
    // would keep a tail of it and fail the comparison. The chosen name has no extension, and
    // reading it back shows that none is added.
    WriteFile(dialog.Chosen, std::string(100000, 'o'));
    Run();
    EXPECT_TRUE(messages.warnings.empty());
    EXPECT_TRUE(messages.errors.empty());
    EXPECT_EQ(ReadFile(dialog.Chosen), WorkedExampleFile);
    EXPECT_EQ(dialog.Filters, std::vector<std::string>{"C Athena *.c|*.c"});
    // One entry means that the text height was measured once in the whole run.
    EXPECT_EQ(canvas.Measured, std::vector<std::string>{"azer"});
}

// The dialog's size and the text height are those of the moment of writing.
TEST_F(OutputAthenaCommand, MeasuresWhenItWrites) {
    const std::string text = RunWithLateSizes(dir / "late.c");
    EXPECT_NE(text.find("XtSetArg(args[n], XtNwidth, 640); n++;\n"
                        "    XtSetArg(args[n], XtNheight, 300); n++;\n"),
              std::string::npos);
    // The late text height gives four items where the worked example has two, yet the place line
    // below is the one its second item has there. Text height thus decides how many items there
    // are, not where they go.
    EXPECT_NE(text.find("    int t_CheckBox1[4];\n"), std::string::npos);
    EXPECT_NE(text.find("n = Place(args, 40, 112, 97, 17, 1);"), std::string::npos);
}

TEST_F(OutputAthenaCommand, ReportsErrorsAsOutputMotifDoes) {
    dialog.Chosen = dir / "missing/dialog.c";
    Run();
    EXPECT_EQ(messages.warnings, std::vector<std::string>{"error file"});
    // Cleared so that the check after the next run sees only that run's warnings. The errors are
    // not cleared, so the single "Disk full" further down also shows that the missing folder
    // raised none.
    messages.warnings.clear();
    // This device opens normally and fails on writing with no space left, which takes the run past
    // the warning for files that can't be opened and into the write error.
    dialog.Chosen = "/dev/full";
    Run();
    EXPECT_TRUE(messages.warnings.empty());
    EXPECT_EQ(messages.errors, std::vector<std::string>{"Disk full"});
    // A cancelled dialog still carries a path here, so the missing file shows that the answer is
    // respected and not just an empty name.
    dialog.Confirms = false;
    dialog.Chosen = dir / "cancelled.c";
    Run();
    EXPECT_FALSE(std::filesystem::exists(dialog.Chosen));
}
