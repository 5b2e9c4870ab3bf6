/*
 * Emits Creation_Widget as text, one C line at a time. For each widget the emitted code refills
 * the args array from the start: position and size first, then any resources of its class, then
 * the create call that takes them, the callbacks and finally the manage call. Names are built from
 * the widget's Text, with the prefixes w_ and f_ that the declarations and callbacks use as well.
 */
#include "CreationSection.h"
#include "Piece.h"

namespace vorlentia {

namespace {

// The literal between two values is passed whole, as it stands in the line.
void WriteArgument(LineWriter& out, std::string_view head, int value) {
    WriteLine(out, Piece(head, value, ");ac++;"));
}

// The call ends with the opening quote of the widget's name, and this line adds the closing one: a
// label L1 gives w_L1=XmCreateLabel(father,"L1",args,ac);
void WriteCreate(LineWriter& out, std::string_view call, const std::string& text) {
    WriteLine(out, Piece("w_", text, call, text, "\",args,ac);"));
}

void WriteCallback(LineWriter& out, std::string_view registration, const std::string& text) {
    WriteLine(out, Piece("XtAddCallback(w_", text, registration, text, ",NULL);"));
}

// The loop that fills a check box's or radio button's container with its items.
void WriteItems(LineWriter& out, std::string_view create, const Build& widget, Int16 textHeight) {
    const std::string& text = widget.Text;
    // ItemCount gets the textHeight that sized the array in the declaration, so the emitted loop
    // stays inside it.
    WriteLine(out, Piece("for (i=0;i<", ItemCount(widget, textHeight), ";i++) {"));
    WriteLine(out, Piece(text, create, text, ",\"make_tab\",NULL,0);"));
    // The loop index travels as client data; the callback uses it to index the diag array.
    WriteLine(out, Piece("XtAddCallback(", text, "[i],XmNCallback,f_", text, ",i);"));
    WriteLine(out, Piece("XtManagechild(", text, "[i]);"));
    WriteLine(out, "}");
}

void WriteClassLines(LineWriter& out, const Build& widget, Int16 textHeight) {
    const ClassId kind = widget.WidgetClass;
    const std::string& text = widget.Text;
    if (kind == ClassId::Button) {
        WriteCreate(out, "=XmCreatePushButton(father,\"", text);
        WriteCallback(out, ",XmNActiveCallback,f_", text);
    } else if (kind == ClassId::Edit) {
        WriteCreate(out, "=XmCreateEdit(father,\"", text);
        WriteCallback(out, ",XmNActiveCallback,f_", text);
    } else if (kind == ClassId::DrawingArea) {
        WriteCreate(out, "=XmCreateDrawingArea(father,\"", text);
        WriteCallback(out, ",XmNexposeCallback,f_", text);
    } else if (kind == ClassId::Label) {
        WriteCreate(out, "=XmCreateLabel(father,\"", text);
    } else if (kind == ClassId::EditMultiLine) {
        WriteCreate(out, "=XmCreateScrolledText(father,\"", text);
    } else if (kind == ClassId::ListBox) {
        // These lines belong before the create call, which reads args up to ac; the two raise the
        // count from four to six.
        WriteLine(out, "XtSetArg(args[ac],XmNitems,NULL);ac++;");
        WriteLine(out, "XtSetArg(args[ac],XmNitemCount,0);ac++;");
        WriteCreate(out, "=XmCreateListBox(father,\"", text);
        WriteCallback(out, ",XmNbrowseSelectionCallback,f_", text);
    } else if (kind == ClassId::CheckBox) {
        WriteCreate(out, "=XmCreateRowColumn(father,\"", text);
        WriteItems(out, "[i]=XmCreateCheckBox(w_", widget, textHeight);
    } else if (kind == ClassId::RadioButton) {
        WriteLine(out, "XtSetArg(args[ac],XmNentryClass,XmToggleButtonWidgetClass);ac++;");
        WriteCreate(out, "=XmCreateRadioBox(father,\"", text);
        WriteItems(out, "[i]=XmCreateToggleButton(w_", widget, textHeight);
    }
}

void WriteWidgetGroup(LineWriter& out, const Build& widget, Int16 textHeight) {
    // Drops the arguments of the widget before, or of father; without the reset ac would run past
    // the ten entries of args after a few widgets.
    WriteLine(out, "ac=0;");
    WriteArgument(out, "XtSetArg(args[ac],XmX,", widget.Left);
    WriteArgument(out, "XtSetArg(args[ac],XmY,", widget.Top);
    WriteArgument(out, "XtSetArg(args[ac],XmWidth,", widget.Width);
    WriteArgument(out, "XtSetArg(args[ac],XmHeight,", widget.Height);
    WriteClassLines(out, widget, textHeight);
    WriteLine(out, Piece("XtManagechild(w_", widget.Text, ");"));
}

} // namespace

void WriteCreationSection(LineWriter& out, const WidgetList& widgets, Int16 textHeight,
                          ParentSize parent) {
    WriteLine(out, "  ");
    WriteLine(out, "void Creation_Widget(Widget father)");
    WriteLine(out, "{");
    // Six entries is the most one create call uses, by a list box.
    WriteLine(out, "Arg args[10];");
    WriteLine(out, "int i,ac=0;");
    WriteArgument(out, "XtSetArg(args[ac],XmWidth,", parent.Width);
    WriteArgument(out, "XtSetArg(args[ac],XmHeight,", parent.Height);
    WriteLine(out, "XtSetValues(father,args,ac);");
    for (const Build& widget : widgets.All())
        WriteWidgetGroup(out, widget, textHeight);
    WriteLine(out, "}");
}

} // namespace vorlentia
