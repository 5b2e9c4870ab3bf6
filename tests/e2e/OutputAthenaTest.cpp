/*
 * Drives a running editor through its menus and dialogs, has it write a dialog as an Athena C
 * program, and compares the whole file with the text in `ComposedProgram`. One test composes the
 * layout, outputs it twice with a Motif output in between, then builds the result with gcc. The
 * other points the command at a path that cannot be created. The expected text and the `Create`
 * calls describe the same layout, so a change to one needs the same change in the other, order
 * included.
 */
#include "MainWindow.h"
#include "Session.h"
#include "support/AthenaFiles.h"
#include <gtest/gtest.h>

using namespace e2e;
using vorlentia::ReadFile;

namespace {

// The layout composed below, as File > Output Athena writes it: no check box
// or radio button, whose item places would depend on the canvas font.
const std::string ComposedProgram =
    vorlentia::AthenaOpening +
    "typedef struct dialog {\n"
    "    char *t_Name;\n"
    "    int t_Fonts;\n"
    "    char *t_Notes;\n"
    "} DIALOG;\n"
    "DIALOG diag;\n"
    "\n"
    "/* One widget per control. */\n"
    "Widget w_Ok;\n"
    "Widget w_Ok_2;\n"
    "Widget w_Name;\n"
    "Widget w_a_b;\n"
    "Widget w_Fonts;\n"
    "Widget w_Paint;\n"
    "Widget w_Notes;\n"
    "\n" +
    vorlentia::AthenaPlace +
    "void f_Ok(Widget w, XtPointer client, XtPointer call)\n"
    "{\n"
    "}\n"
    "\n"
    "void f_Ok_2(Widget w, XtPointer client, XtPointer call)\n"
    "{\n"
    "}\n"
    "\n"
    "void f_Name(Widget w, XtPointer client, XtPointer call)\n"
    "{\n"
    "    String text;\n"
    "    XtVaGetValues(w, XtNstring, &text, NULL);\n"
    "    XtFree(diag.t_Name);\n"
    "    diag.t_Name = XtNewString(text);\n"
    "}\n"
    "\n"
    "void f_Fonts(Widget w, XtPointer client, XtPointer call)\n"
    "{\n"
    "    diag.t_Fonts = ((XawListReturnStruct *)call)->list_index;\n"
    "}\n"
    "\n"
    "void f_Paint(Widget w, XtPointer client, XEvent *event, Boolean *dispatch)\n"
    "{\n"
    "}\n"
    "\n"
    "void f_Notes(Widget w, XtPointer client, XtPointer call)\n"
    "{\n"
    "    String text;\n"
    "    XtVaGetValues(w, XtNstring, &text, NULL);\n"
    "    XtFree(diag.t_Notes);\n"
    "    diag.t_Notes = XtNewString(text);\n"
    "}\n"
    "\n"
    "/* Builds the dialog in father, an Athena Form. */\n"
    "void Creation_Widget(Widget father)\n"
    "{\n"
    "    static String noItems[] = {NULL};\n" +
    vorlentia::AthenaForm420x218 +
    "\n"
    "    n = Place(args, 20, 20, 36, 30, 1);\n"
    "    XtSetArg(args[n], XtNlabel, \"Ok\"); n++;\n"
    "    w_Ok = XtCreateManagedWidget(\"w_Ok\", commandWidgetClass, father, args, n);\n"
    "    XtAddCallback(w_Ok, XtNcallback, f_Ok, NULL);\n"
    "\n"
    "    n = Place(args, 20, 60, 36, 30, 1);\n"
    "    XtSetArg(args[n], XtNlabel, \"Ok\"); n++;\n"
    "    w_Ok_2 = XtCreateManagedWidget(\"w_Ok_2\", commandWidgetClass, father, args, n);\n"
    "    XtAddCallback(w_Ok_2, XtNcallback, f_Ok_2, NULL);\n"
    "\n"
    "    n = Place(args, 100, 20, 52, 30, 1);\n"
    "    XtSetArg(args[n], XtNeditType, XawtextEdit); n++;\n"
    "    XtSetArg(args[n], XtNstring, \"Name\"); n++;\n"
    "    w_Name = XtCreateManagedWidget(\"w_Name\", asciiTextWidgetClass, father, args, n);\n"
    "    XtOverrideTranslations(w_Name, XtParseTranslationTable(\"<Key>Return: no-op()\"));\n"
    "    XtAddCallback(XawTextGetSource(w_Name), XtNcallback, f_Name, NULL);\n"
    "    f_Name(XawTextGetSource(w_Name), NULL, NULL);\n"
    "\n"
    "    n = Place(args, 200, 20, 44, 30, 0);\n"
    "    XtSetArg(args[n], XtNlabel, \"a\\042b\"); n++;\n"
    "    XtSetArg(args[n], XtNjustify, XtJustifyLeft); n++;\n"
    "    w_a_b = XtCreateManagedWidget(\"w_a_b\", labelWidgetClass, father, args, n);\n"
    "\n"
    "    n = Place(args, 300, 20, 60, 30, 1);\n"
    "    XtSetArg(args[n], XtNlist, noItems); n++;\n"
    "    XtSetArg(args[n], XtNnumberStrings, 0); n++;\n"
    "    XtSetArg(args[n], XtNdefaultColumns, 1); n++;\n"
    "    XtSetArg(args[n], XtNforceColumns, True); n++;\n"
    "    w_Fonts = XtCreateManagedWidget(\"w_Fonts\", listWidgetClass, father, args, n);\n"
    "    XtAddCallback(w_Fonts, XtNcallback, f_Fonts, NULL);\n"
    "    diag.t_Fonts = XAW_LIST_NONE;\n"
    "\n"
    "    n = Place(args, 300, 100, 60, 30, 1);\n"
    "    XtSetArg(args[n], XtNbackground, WhitePixelOfScreen(XtScreen(father))); n++;\n"
    "    w_Paint = XtCreateManagedWidget(\"w_Paint\", widgetClass, father, args, n);\n"
    "    XtAddEventHandler(w_Paint, ExposureMask, False, f_Paint, NULL);\n"
    "\n"
    "    n = Place(args, 100, 120, 60, 30, 1);\n"
    "    XtSetArg(args[n], XtNeditType, XawtextEdit); n++;\n"
    "    XtSetArg(args[n], XtNscrollVertical, XawtextScrollAlways); n++;\n"
    "    XtSetArg(args[n], XtNwrap, XawtextWrapWord); n++;\n"
    "    XtSetArg(args[n], XtNstring, \"Notes\"); n++;\n"
    "    w_Notes = XtCreateManagedWidget(\"w_Notes\", asciiTextWidgetClass, father, args, n);\n"
    "    XtAddCallback(XawTextGetSource(w_Notes), XtNcallback, f_Notes, NULL);\n"
    "    f_Notes(XawTextGetSource(w_Notes), NULL, NULL);\n"
    "}\n"
    "\n" +
    vorlentia::AthenaMain;

// GoogleTest builds a new fixture for each test, so both tests start with their own session, main
// window and paths, and widgets made in one do not show up in the other.
class OutputAthena : public testing::Test {
  protected:
    // Declared first because members are initialised in this order: the window is built from the
    // session, and both paths are read from its directory.
    Session session;
    // The constructor waits for the window and its keyboard focus, so a test body can send input
    // straight away.
    MainWindow main{session};
    const std::filesystem::path athenaFile = session.directory.Path() / "dialog.c";
    const std::filesystem::path motifFile = session.directory.Path() / "motif.c";
};

} // namespace

// The widgets appear in the file in the order they are created here, each at the canvas position
// given to `Create`: the second button, made at 20, 60, becomes `Place(args, 20, 60, 36, 30, 1)`.
// After that, the order of outputs matters: each command is first given a name, then run again
// with none after the other command has run.
TEST_F(OutputAthena, WritesTheComposedLayoutAndOffersItsOwnLastName) {
    main.Create("Button", "Ok", 20, 20);
    // The same text a second time would give two variables and two callbacks with one name, so the
    // expected file has `w_Ok_2` and `f_Ok_2` for this button, while its label stays "Ok".
    main.Create("Button", "Ok", 20, 60);
    main.Create("Edit", "Name", 100, 20);
    // A quote can stand neither in a C identifier nor bare in a string literal: the name becomes
    // `w_a_b` and the label is written with the octal escape `\042`. A label also gets no callback
    // and no DIALOG member.
    main.Create("Label", "a\"b", 200, 20);
    // The list has no entries, so it is expected to use the empty `noItems` array with a count of
    // 0, and its DIALOG member starts as `XAW_LIST_NONE`.
    main.Create("ListBox", "Fonts", 300, 20);
    main.Create("Drawing Area", "Paint", 300, 100);
    // Unlike the one-line Edit above, this one is expected with a scroll bar and word wrap, and
    // without the translation that turns Return into a no-op.
    main.Create("EditMultiLine", "Notes", 100, 120);

    main.OutputAthena(athenaFile.string());
    EXPECT_EQ(ReadFile(athenaFile), ComposedProgram);

    // Output MOTIF keeps a name of its own; Output Athena then offers its own again.
    main.OutputMotif(motifFile.string());
    // Kept as the reference for the two later comparisons. The check below it makes sure that it
    // holds Motif code, as two empty texts would also compare equal.
    const std::string motifText = ReadFile(motifFile);
    EXPECT_NE(motifText.find("w_Ok=XmCreatePushButton"), std::string::npos);
    // Without this, the file from the first output would still be there and the comparison would
    // pass even if the second output went elsewhere.
    std::filesystem::remove(athenaFile);
    main.OutputAthena();
    EXPECT_EQ(ReadFile(athenaFile), ComposedProgram);
    // Had the Athena command offered the Motif name, its program would now stand in this file.
    EXPECT_EQ(ReadFile(motifFile), motifText);
    // The same check the other way round: the Motif name has to outlast an Athena output.
    std::filesystem::remove(motifFile);
    main.OutputMotif();
    EXPECT_EQ(ReadFile(motifFile), motifText);

    // The file is a program: it builds with the strict flags.
    e2e::Output({"gcc", "-std=c99", "-Wall", "-Wextra", "-Wno-unused-parameter", "-pedantic",
                 "-Werror", "-DVORLENTIA_MAIN", athenaFile.string(), "-o",
                 (session.directory.Path() / "dialog").string(), "-lXaw", "-lXmu", "-lXt", "-lX11"},
                {}, Seconds(60));
}

TEST_F(OutputAthena, AFileThatCannotBeCreatedGivesAWarningAndTheEditorGoesOn) {
    // The parent directory does not exist, so the file cannot be created. `OutputAthena` would
    // wait for a written file, hence the variant that returns once the save dialog has gone.
    main.ChooseOutputAthenaFile((session.directory.Path() / "missing" / "dialog.c").string());
    // The box's text is checked in-process; here it must come up and go with Return.
    main.Answer("Warning", "Return");
    EXPECT_FALSE(std::filesystem::exists(session.directory.Path() / "missing"));
    // `Answer` also returns when the program has ended, so this read is what shows that the editor
    // still responds. Nothing here types into the text field, so it still holds the editor's own
    // text.
    EXPECT_EQ(main.TextProp(), "Button0");
}
