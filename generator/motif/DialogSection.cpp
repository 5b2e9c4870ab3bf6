/*
 * Emits the declarations the callbacks and Creation_Widget refer to: the DIALOG record, diag and
 * one Widget declaration covering the whole layout.
 */
#include "DialogSection.h"
#include "Piece.h"

namespace vorlentia {

namespace {

// Item arrays are named with the prefix t_, texts and list positions with the bare Text; the item
// and list callbacks spell them the same way. Buttons, labels and drawing areas get no field.
void WriteFieldLine(LineWriter& out, const Build& widget, Int16 textHeight) {
    const ClassId kind = widget.WidgetClass;
    if (IsItemList(widget))
        WriteLine(out,
                  Piece("        int t_", widget.Text, "[", ItemCount(widget, textHeight), "];"));
    else if (kind == ClassId::Edit || kind == ClassId::EditMultiLine)
        WriteLine(out, Piece("        char *", widget.Text, ";"));
    else if (kind == ClassId::ListBox)
        WriteLine(out, Piece("        int ", widget.Text, ";"));
}

} // namespace

// A check box C1 with three items yields w_C1,C1[3]: the container and an array of its items.
void WriteWidgetDeclaration(LineWriter& out, const Build& widget, Int16 textHeight) {
    if (IsItemList(widget)) {
        out.Add(Piece("w_", widget.Text, ","));
        out.Add(Piece(widget.Text, "[", ItemCount(widget, textHeight), "]"));
    } else {
        out.Add(Piece("w_", widget.Text));
    }
}

void WriteDialogSection(LineWriter& out, const WidgetList& widgets, Int16 textHeight) {
    WriteLine(out, "typedef struct dialog {");
    for (const Build& widget : widgets.All())
        WriteFieldLine(out, widget, textHeight);
    WriteLine(out, "} DIALOG;");
    WriteLine(out, "DIALOG diag; ");
    WriteLine(out, " ");
    WriteLine(out, "/* Widgets */ ");
    WriteLine(out, " ");
    // An empty layout declares nothing: a bare "Widget " line would not compile.
    const std::size_t count = widgets.Count();
    if (count > 0)
        out.Add("Widget ");
    for (std::size_t i = 0; i < count; ++i) {
        WriteWidgetDeclaration(out, widgets[i], textHeight);
        // With two widgets, i=0 ends in a comma and i=1 in the closing semicolon.
        WriteLine(out, std::string_view(i + 1 < count ? "," : ";"));
    }
    WriteLine(out, " ");
}

} // namespace vorlentia
