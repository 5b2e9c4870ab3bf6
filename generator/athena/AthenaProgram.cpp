/*
 * Writes a complete C program from four fixed texts and, between them, the sections that depend on
 * the layout. A single AthenaDialog is built from the widgets first and handed to each section
 * writer, so that the record, the callbacks, the anchors and the creation code agree on names and
 * items. The parts follow the order C needs: includes first, then the record, the helpers, the
 * callbacks and the creation code, and last main, which uses Fallback_Resources and
 * Creation_Widget. All of it passes through one LineWriter, flushed at the end.
 */
#include "AthenaProgram.h"
#include "AthenaSections.h"

namespace vorlentia {

namespace {

// The same for every layout, so the headers of lists and toggles are included even when the dialog
// has neither. It has to come first because the record section declares variables of Xt's type
// Widget.
constexpr std::string_view Head =
    "/* A dialog for the Athena widget set, written by Vorlentia.\n"
    "\n"
    "   Built as a program of its own:\n"
    "     gcc -std=c99 -DVORLENTIA_MAIN dialog.c -o dialog -lXaw -lXmu -lXt -lX11\n"
    "   Built without VORLENTIA_MAIN, it is a module for a program that calls\n"
    "   Creation_Widget with an Athena Form. */\n"
    "\n"
    "#include <X11/Intrinsic.h>\n"
    "#include <X11/StringDefs.h>\n"
    "#include <X11/Shell.h>\n"
    "#include <X11/Xaw/AsciiText.h>\n"
    "#include <X11/Xaw/Command.h>\n"
    "#include <X11/Xaw/Form.h>\n"
    "#include <X11/Xaw/Label.h>\n"
    "#include <X11/Xaw/List.h>\n"
    "#include <X11/Xaw/Toggle.h>\n"
    "#include <stdint.h>\n"
    "\n";

// Fallback_Resources is not static, so that a host program can name it from another source file;
// its closing NULL is how Xt finds the end. StackInOrder raises the children from first to last,
// each above those before it: children 0, 1, 2 end up stacked in that order with 2 on top. A child
// not yet realized has no window to raise, hence the test.
constexpr std::string_view Resources =
    "/* The captions are sized for an 11-pixel face, as the editor's preview draws\n"
    "   them: the misc fixed font 6 pixels wide (xfonts-base), or else the font\n"
    "   fixed, which every X server has. A one-pixel margin beside a check or\n"
    "   radio item's caption leaves room for two-digit item numbers. Pass these\n"
    "   to XtOpenApplication as fallback resources. */\n"
    "String Fallback_Resources[] = {\n"
    "    \"*font: -misc-fixed-medium-r-semicondensed--13-*-*-*-c-60-iso8859-1\",\n"
    "    \"*xtDefaultFont: fixed\",\n"
    "    \"*Toggle.internalWidth: 1\",\n"
    "    NULL\n"
    "};\n"
    "\n"
    "/* Xt realizes a Form's children last first, which puts an earlier control\n"
    "   over a later one; once the Form is mapped its children are raised in their\n"
    "   order, so that a later control is on top, as in the preview. */\n"
    "static void StackInOrder(Widget form, XtPointer client, XEvent *event, Boolean *go_on)\n"
    "{\n"
    "    WidgetList children;\n"
    "    Cardinal count, i;\n"
    "    if (event->type != MapNotify)\n"
    "        return;\n"
    "    XtVaGetValues(form, XtNchildren, &children, XtNnumChildren, &count, NULL);\n"
    "    for (i = 0; i < count; ++i)\n"
    "        if (XtIsRealized(children[i]))\n"
    "            XRaiseWindow(XtDisplay(form), XtWindow(children[i]));\n"
    "}\n"
    "\n";

// The caller's array needs room for ten arguments: nine are set for every control and a tenth for
// one that covers no pixel. With border 1, an outer size of 80 x 20 gives an X size of 78 x 18. A
// width of 2 would leave 0, which X refuses for a window, so the border goes and the width stays
// 2.
constexpr std::string_view Place =
    "/* Sets the arguments that place a child of the Form: its outer corner at\n"
    "   (x, y), its outer size width x height, chained to the Form's top-left\n"
    "   corner so that a resize neither moves nor stretches it. X sizes leave out\n"
    "   the border, which is dropped from a control too small for it; a control\n"
    "   that covers no pixel is made 1 x 1 and never shown. Returns how many\n"
    "   arguments it set. */\n"
    "static Cardinal Place(Arg *args, int x, int y, int width, int height, int border)\n"
    "{\n"
    "    Cardinal n = 0;\n"
    "    if (width <= 2 || height <= 2)\n"
    "        border = 0;\n"
    "    if (width <= 0 || height <= 0) {\n"
    "        width = height = 1;\n"
    "        XtSetArg(args[n], XtNmappedWhenManaged, False); n++;\n"
    "    }\n"
    "    XtSetArg(args[n], XtNhorizDistance, x); n++;\n"
    "    XtSetArg(args[n], XtNvertDistance, y); n++;\n"
    "    XtSetArg(args[n], XtNwidth, width - 2 * border); n++;\n"
    "    XtSetArg(args[n], XtNheight, height - 2 * border); n++;\n"
    "    XtSetArg(args[n], XtNborderWidth, border); n++;\n"
    "    XtSetArg(args[n], XtNleft, XawChainLeft); n++;\n"
    "    XtSetArg(args[n], XtNright, XawChainLeft); n++;\n"
    "    XtSetArg(args[n], XtNtop, XawChainTop); n++;\n"
    "    XtSetArg(args[n], XtNbottom, XawChainTop); n++;\n"
    "    return n;\n"
    "}\n"
    "\n";

// The conditional keeps a module build from bringing a second main into the host program.
// Creation_Widget runs before XtRealizeWidget, so the shell opens at the size of the filled Form;
// XSetWMProtocols comes after it, because the shell has no window until it is realized.
constexpr std::string_view Main =
    "\n"
    "#ifdef VORLENTIA_MAIN\n"
    "#include <stdlib.h>\n"
    "\n"
    "/* The window manager's close box ends the program. */\n"
    "static void Quit(Widget w, XEvent *event, String *params, Cardinal *count)\n"
    "{\n"
    "    exit(0);\n"
    "}\n"
    "\n"
    "int main(int argc, char **argv)\n"
    "{\n"
    "    static XtActionsRec actions[] = {{\"Quit\", Quit}};\n"
    "    XtAppContext app;\n"
    "    Widget shell, form;\n"
    "    Arg args[1];\n"
    "    Atom close;\n"
    "    shell = XtOpenApplication(&app, \"Dialog\", NULL, 0, &argc, argv,\n"
    "                              Fallback_Resources, applicationShellWidgetClass, NULL, 0);\n"
    "    XtAppAddActions(app, actions, 1);\n"
    "    XtSetArg(args[0], XtNborderWidth, 0);\n"
    "    form = XtCreateManagedWidget(\"father\", formWidgetClass, shell, args, 1);\n"
    "    Creation_Widget(form);\n"
    "    XtRealizeWidget(shell);\n"
    "    close = XInternAtom(XtDisplay(shell), \"WM_DELETE_WINDOW\", False);\n"
    "    XSetWMProtocols(XtDisplay(shell), XtWindow(shell), &close, 1);\n"
    "    XtOverrideTranslations(shell, XtParseTranslationTable(\"<Message>WM_PROTOCOLS: "
    "Quit()\"));\n"
    "    XtAppMainLoop(app);\n"
    "    return 0;\n"
    "}\n"
    "#endif\n";

} // namespace

void WriteAthenaProgram(OutputFile& file, const WidgetList& widgets, Int16 textHeight,
                        ParentSize area) {
    // Lives until the last section is written, since each of them reads its widgets.
    const AthenaDialog dialog(widgets, textHeight);
    LineWriter out(file);
    out.Add(Head);
    WriteAthenaRecord(out, dialog);
    out.Add(Resources);
    out.Add(Place);
    // The callbacks store into diag, so they follow the record; Creation_Widget connects them, so
    // they precede it.
    WriteAthenaCallbacks(out, dialog);
    WriteAthenaAnchors(out, dialog, area);
    WriteAthenaCreation(out, dialog, area);
    out.Add(Main);
    // The writer may still hold text at this point; without this call the end of the program could
    // be missing.
    out.Flush();
}

} // namespace vorlentia
