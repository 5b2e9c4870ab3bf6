/*
 * Writes the C callback functions of the Motif output, either whole or as declarations. Both forms
 * take their first line from WriteHead, which appends a tail such as ";" to it, so a declaration
 * and its definition cannot drift apart. The widget's class decides the signature and what the
 * body stores in diag.
 */
#include "CallbackSection.h"
#include "Piece.h"

namespace vorlentia {

namespace {

// The function's head; a list box's callback has a signature of its own.
template <class... Tail> void WriteHead(LineWriter& out, const Build& widget, const Tail&... tail) {
    if (widget.WidgetClass == ClassId::ListBox)
        WriteLine(
            out, Piece("void f_", widget.Text, "(Widget w,Widget label,XmListCallbackStruct *evt)"),
            tail...);
    else
        WriteLine(out, Piece("void f_", widget.Text, "(Widget w,XtPointer client,XtPointer appel)"),
                  tail...);
}

} // namespace

void WriteCallback(LineWriter& out, const Build& widget) {
    const std::string& text = widget.Text;
    WriteHead(out, widget);
    WriteLine(out, "{");
    if (IsItemList(widget))
        WriteLine(out, Piece("diag.t_", text, "[(int) client]=diag.t_", text, "[(int) client]&1;"));
    // Motif counts list positions from 1, diag from 0: choosing the first item stores 0.
    if (widget.WidgetClass == ClassId::ListBox)
        WriteLine(out, Piece("diag.", text, "=evt->item_position-1;"));
    WriteLine(out, "}");
}

void WriteCallbackDeclaration(LineWriter& out, const Build& widget) {
    WriteHead(out, widget, ";");
}

void WriteCallbackSection(LineWriter& out, const WidgetList& widgets) {
    WriteLine(out, "/* Callback */");
    for (const Build& widget : widgets.All())
        WriteCallback(out, widget);
}

} // namespace vorlentia
