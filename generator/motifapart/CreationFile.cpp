/*
 * Writes the Motif sections through one writer, with declarations where the callback bodies would
 * be.
 */
#include "CreationFile.h"
#include "generator/LineWriter.h"
#include "generator/motif/CallbackSection.h"
#include "generator/motif/CreationSection.h"
#include "generator/motif/DialogSection.h"

namespace vorlentia {

void WriteCreationFile(OutputFile& file, const WidgetList& widgets, Int16 textHeight,
                       ParentSize parent) {
    LineWriter out(file);
    WriteDialogSection(out, widgets, textHeight);
    out.Add("/* Callback */\r\n");
    // Creation_Widget refers to these functions, so they are declared ahead of it. Widgets of one
    // text repeat a declaration, which C allows.
    for (const Build& widget : widgets.All())
        WriteCallbackDeclaration(out, widget);
    WriteCreationSection(out, widgets, textHeight, parent);
    out.Flush();
}

} // namespace vorlentia
