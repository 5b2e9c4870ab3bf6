/*
 * Puts the dialog section first because C needs DIALOG, diag and the Widget variables declared
 * before the callbacks and Creation_Widget use them.
 */
#include "MotifFile.h"
#include "CallbackSection.h"
#include "DialogSection.h"
#include "generator/LineWriter.h"

namespace vorlentia {

void WriteMotifFile(OutputFile& file, const WidgetList& widgets, Int16 textHeight,
                    ParentSize parent) {
    LineWriter out(file);
    WriteDialogSection(out, widgets, textHeight);
    WriteCallbackSection(out, widgets);
    WriteCreationSection(out, widgets, textHeight, parent);
    out.Flush();
}

} // namespace vorlentia
