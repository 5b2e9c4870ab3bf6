#include "DialogSection.h"
#include "generator/Piece.h"

namespace vorlentia {

namespace {

void WriteFieldLine(OutputFile& file, const Build& widget, Int16 textHeight) {
    const std::string_view kind = widget.WidgetClass;
    if (IsItemList(widget))
        WriteLine(file,
                  Piece("        int t_", widget.Text, "[", ItemCount(widget, textHeight), "];"));
    else if (kind == ClassName::Edit || kind == ClassName::EditMultiLine)
        WriteLine(file, Piece("        char *", widget.Text, ";"));
    else if (kind == ClassName::ListBox)
        WriteLine(file, Piece("        int ", widget.Text, ";"));
}

} // namespace

void WriteWidgetDeclaration(OutputFile& file, const Build& widget, Int16 textHeight) {
    if (IsItemList(widget)) {
        file.Write(Piece("w_", widget.Text, ","));
        file.Write(Piece(widget.Text, "[", ItemCount(widget, textHeight), "]"));
    } else {
        file.Write(Piece("w_", widget.Text));
    }
}

void WriteDialogSection(OutputFile& file, const WidgetList& widgets, Int16 textHeight) {
    WriteLine(file, "typedef struct dialog {");
    for (const Build& widget : widgets.All())
        WriteFieldLine(file, widget, textHeight);
    WriteLine(file, "} DIALOG;");
    WriteLine(file, "DIALOG diag; ");
    WriteLine(file, " ");
    WriteLine(file, "/* Widgets */ ");
    WriteLine(file, " ");
    // An empty layout declares nothing: a bare "Widget " line would not compile.
    const std::size_t count = widgets.Count();
    if (count > 0)
        file.Write("Widget ");
    for (std::size_t i = 0; i < count; ++i) {
        WriteWidgetDeclaration(file, widgets[i], textHeight);
        file.Write(i + 1 < count ? "," : ";");
        file.EndLine();
    }
    WriteLine(file, " ");
}

} // namespace vorlentia
