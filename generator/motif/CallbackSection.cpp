#include "CallbackSection.h"
#include "generator/Piece.h"

namespace vorlentia {

void WriteCallbackSection(OutputFile& file, const WidgetList& widgets) {
    WriteLine(file, "/* Callback */");
    for (const Build& widget : widgets.All()) {
        const std::string& text = widget.Text;
        const bool isList = widget.WidgetClass == ClassName::ListBox;
        if (isList)
            WriteLine(file,
                      Piece("void f_", text, "(Widget w,Widget label,XmListCallbackStruct *evt)"));
        else
            WriteLine(file, Piece("void f_", text, "(Widget w,XtPointer client,XtPointer appel)"));
        WriteLine(file, "{");
        if (IsItemList(widget))
            WriteLine(file,
                      Piece("diag.t_", text, "[(int) client]=diag.t_", text, "[(int) client]&1;"));
        if (isList)
            WriteLine(file, Piece("diag.", text, "=evt->item_position-1;"));
        WriteLine(file, "}");
    }
}

} // namespace vorlentia
