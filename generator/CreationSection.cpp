/*
 * Writes the C function Creation_Widget as Motif source: the parent's size, then for each widget
 * in list order its arguments, creation call, callbacks and manage call. The generated statements
 * share one args array and its counter ac, so a group resets ac first and sets its arguments
 * before the create call that passes them on. A widget's text goes as it stands into the names of
 * its variable and callback.
 */
#include "CreationSection.h"
#include "Piece.h"

namespace vorlentia {

namespace {

// With XmX and 40 this writes XtSetArg(args[ac],XmX,40);ac++; so that ac counts the arguments set
// so far.
void WriteArgument(OutputFile& file, std::string_view resource, int value) {
    WriteLine(file, Join("XtSetArg(args[ac],", resource, ",", Decimal(value), ");ac++;"));
}

void WriteCreate(OutputFile& file, std::string_view function, const std::string& text) {
    WriteLine(file, Join("w_", text, "=", function, "(father,\"", text, "\",args,ac);"));
}

// Uses the w_ variable that WriteCreate's line assigns, so it has to be written after that line.
void WriteCallback(OutputFile& file, std::string_view callback, const std::string& text) {
    WriteLine(file, Join("XtAddCallback(w_", text, ",", callback, ",f_", text, ",NULL);"));
}

// The loop that fills a check box's or radio button's container with its items.
void WriteItems(OutputFile& file, std::string_view create, const Build& widget, Int16 textHeight) {
    // The container is w_ plus the text, its items an array named by the text alone. The loop's
    // bound is worked out now and written as a number, and i goes along as client data because all
    // items share one callback.
    const std::string& text = widget.Text;
    WriteLine(file, Join("for (i=0;i<", Decimal(ItemCount(widget, textHeight)), ";i++) {"));
    WriteLine(file, Join(text, "[i]=", create, "(w_", text, ",\"make_tab\",NULL,0);"));
    WriteLine(file, Join("XtAddCallback(", text, "[i],XmNCallback,f_", text, ",i);"));
    WriteLine(file, Join("XtManagechild(", text, "[i]);"));
    WriteLine(file, "}");
}

// A class without a branch here adds no lines; its group still has the position, the size and the
// manage call.
void WriteClassLines(OutputFile& file, const Build& widget, Int16 textHeight) {
    const std::string_view kind = widget.WidgetClass;
    const std::string& text = widget.Text;
    if (kind == ClassName::Button) {
        WriteCreate(file, "XmCreatePushButton", text);
        WriteCallback(file, "XmNActiveCallback", text);
    } else if (kind == ClassName::Edit) {
        WriteCreate(file, "XmCreateEdit", text);
        WriteCallback(file, "XmNActiveCallback", text);
    } else if (kind == ClassName::DrawingArea) {
        WriteCreate(file, "XmCreateDrawingArea", text);
        WriteCallback(file, "XmNexposeCallback", text);
    } else if (kind == ClassName::Label) {
        WriteCreate(file, "XmCreateLabel", text);
    } else if (kind == ClassName::EditMultiLine) {
        WriteCreate(file, "XmCreateScrolledText", text);
    } else if (kind == ClassName::ListBox) {
        // The list starts without items. Both arguments must precede the create line, which passes
        // whatever args holds by then.
        WriteLine(file, "XtSetArg(args[ac],XmNitems,NULL);ac++;");
        WriteLine(file, "XtSetArg(args[ac],XmNitemCount,0);ac++;");
        WriteCreate(file, "XmCreateListBox", text);
        WriteCallback(file, "XmNbrowseSelectionCallback", text);
    } else if (kind == ClassName::CheckBox) {
        WriteCreate(file, "XmCreateRowColumn", text);
        WriteItems(file, "XmCreateCheckBox", widget, textHeight);
    } else if (kind == ClassName::RadioButton) {
        WriteLine(file, "XtSetArg(args[ac],XmNentryClass,XmToggleButtonWidgetClass);ac++;");
        WriteCreate(file, "XmCreateRadioBox", text);
        WriteItems(file, "XmCreateToggleButton", widget, textHeight);
    }
}

void WriteWidgetGroup(OutputFile& file, const Build& widget, Int16 textHeight) {
    // Starts args over for this widget. Four arguments follow here and a list box adds two, so a
    // group fills at most 6 of the 10 slots.
    WriteLine(file, "ac=0;");
    WriteArgument(file, "XmX", widget.Left);
    WriteArgument(file, "XmY", widget.Top);
    WriteArgument(file, "XmWidth", widget.Width);
    WriteArgument(file, "XmHeight", widget.Height);
    WriteClassLines(file, widget, textHeight);
    WriteLine(file, Join("XtManagechild(w_", widget.Text, ");"));
}

} // namespace

void WriteCreationSection(OutputFile& file, const WidgetList& widgets, Int16 textHeight,
                          ParentSize parent) {
    WriteLine(file, "  ");
    WriteLine(file, "void Creation_Widget(Widget father)");
    WriteLine(file, "{");
    WriteLine(file, "Arg args[10];");
    WriteLine(file, "int i,ac=0;");
    // These take args[0] and args[1], and the parent has its size before any child is created.
    WriteArgument(file, "XmWidth", parent.Width);
    WriteArgument(file, "XmHeight", parent.Height);
    WriteLine(file, "XtSetValues(father,args,ac);");
    for (const Build& widget : widgets.All())
        WriteWidgetGroup(file, widget, textHeight);
    WriteLine(file, "}");
}

} // namespace vorlentia
