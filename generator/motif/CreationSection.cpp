#include "CreationSection.h"
#include "generator/Piece.h"

namespace vorlentia {

namespace {

// The literal between two values is passed whole, as it stands in the line.
void WriteArgument(OutputFile& file, std::string_view head, int value) {
    WriteLine(file, Piece(head, value, ");ac++;"));
}

void WriteCreate(OutputFile& file, std::string_view call, const std::string& text) {
    WriteLine(file, Piece("w_", text, call, text, "\",args,ac);"));
}

void WriteCallback(OutputFile& file, std::string_view registration, const std::string& text) {
    WriteLine(file, Piece("XtAddCallback(w_", text, registration, text, ",NULL);"));
}

// The loop that fills a check box's or radio button's container with its items.
void WriteItems(OutputFile& file, std::string_view create, const Build& widget, Int16 textHeight) {
    const std::string& text = widget.Text;
    WriteLine(file, Piece("for (i=0;i<", ItemCount(widget, textHeight), ";i++) {"));
    WriteLine(file, Piece(text, create, text, ",\"make_tab\",NULL,0);"));
    WriteLine(file, Piece("XtAddCallback(", text, "[i],XmNCallback,f_", text, ",i);"));
    WriteLine(file, Piece("XtManagechild(", text, "[i]);"));
    WriteLine(file, "}");
}

void WriteClassLines(OutputFile& file, const Build& widget, Int16 textHeight) {
    const std::string_view kind = widget.WidgetClass;
    const std::string& text = widget.Text;
    if (kind == ClassName::Button) {
        WriteCreate(file, "=XmCreatePushButton(father,\"", text);
        WriteCallback(file, ",XmNActiveCallback,f_", text);
    } else if (kind == ClassName::Edit) {
        WriteCreate(file, "=XmCreateEdit(father,\"", text);
        WriteCallback(file, ",XmNActiveCallback,f_", text);
    } else if (kind == ClassName::DrawingArea) {
        WriteCreate(file, "=XmCreateDrawingArea(father,\"", text);
        WriteCallback(file, ",XmNexposeCallback,f_", text);
    } else if (kind == ClassName::Label) {
        WriteCreate(file, "=XmCreateLabel(father,\"", text);
    } else if (kind == ClassName::EditMultiLine) {
        WriteCreate(file, "=XmCreateScrolledText(father,\"", text);
    } else if (kind == ClassName::ListBox) {
        WriteLine(file, "XtSetArg(args[ac],XmNitems,NULL);ac++;");
        WriteLine(file, "XtSetArg(args[ac],XmNitemCount,0);ac++;");
        WriteCreate(file, "=XmCreateListBox(father,\"", text);
        WriteCallback(file, ",XmNbrowseSelectionCallback,f_", text);
    } else if (kind == ClassName::CheckBox) {
        WriteCreate(file, "=XmCreateRowColumn(father,\"", text);
        WriteItems(file, "[i]=XmCreateCheckBox(w_", widget, textHeight);
    } else if (kind == ClassName::RadioButton) {
        WriteLine(file, "XtSetArg(args[ac],XmNentryClass,XmToggleButtonWidgetClass);ac++;");
        WriteCreate(file, "=XmCreateRadioBox(father,\"", text);
        WriteItems(file, "[i]=XmCreateToggleButton(w_", widget, textHeight);
    }
}

void WriteWidgetGroup(OutputFile& file, const Build& widget, Int16 textHeight) {
    WriteLine(file, "ac=0;");
    WriteArgument(file, "XtSetArg(args[ac],XmX,", widget.Left);
    WriteArgument(file, "XtSetArg(args[ac],XmY,", widget.Top);
    WriteArgument(file, "XtSetArg(args[ac],XmWidth,", widget.Width);
    WriteArgument(file, "XtSetArg(args[ac],XmHeight,", widget.Height);
    WriteClassLines(file, widget, textHeight);
    WriteLine(file, Piece("XtManagechild(w_", widget.Text, ");"));
}

} // namespace

void WriteCreationSection(OutputFile& file, const WidgetList& widgets, Int16 textHeight,
                          ParentSize parent) {
    WriteLine(file, "  ");
    WriteLine(file, "void Creation_Widget(Widget father)");
    WriteLine(file, "{");
    WriteLine(file, "Arg args[10];");
    WriteLine(file, "int i,ac=0;");
    WriteArgument(file, "XtSetArg(args[ac],XmWidth,", parent.Width);
    WriteArgument(file, "XtSetArg(args[ac],XmHeight,", parent.Height);
    WriteLine(file, "XtSetValues(father,args,ac);");
    for (const Build& widget : widgets.All())
        WriteWidgetGroup(file, widget, textHeight);
    WriteLine(file, "}");
}

} // namespace vorlentia
