/*
 * Picks each callback's signature and body by widget class; a widget with neither items nor a list
 * still gets its function, with an empty body.
 */
#include "CallbackSection.h"
#include "Piece.h"

namespace vorlentia {

void WriteCallbackSection(LineWriter& out, const WidgetList& widgets) {
    WriteLine(out, "/* Callback */");
    for (const Build& widget : widgets.All()) {
        const std::string& text = widget.Text;
        const bool isList = widget.WidgetClass == ClassId::ListBox;
        if (isList)
            WriteLine(out,
                      Piece("void f_", text, "(Widget w,Widget label,XmListCallbackStruct *evt)"));
        else
            WriteLine(out, Piece("void f_", text, "(Widget w,XtPointer client,XtPointer appel)"));
        WriteLine(out, "{");
        if (IsItemList(widget))
            WriteLine(out,
                      Piece("diag.t_", text, "[(int) client]=diag.t_", text, "[(int) client]&1;"));
        // Motif counts list positions from 1, diag from 0: picking the third item, item_position
        // 3, stores 2.
        if (isList)
            WriteLine(out, Piece("diag.", text, "=evt->item_position-1;"));
        WriteLine(out, "}");
    }
}

} // namespace vorlentia
