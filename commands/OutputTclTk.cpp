/*
 * Gives the shared output command a Tcl filter and a callback that measures text height and area
 * only when the script is written, so a cancelled dialog measures nothing.
 */
#include "OutputTclTk.h"
#include "commands/OutputCommand.h"
#include "generator/tcltk/TclTkScript.h"

namespace vorlentia {

void OutputTclTk(SaveDialog& dialog, MessageBoxes& messages, const WidgetList& widgets,
                 Canvas& canvas, const std::function<ParentSize()>& creationArea) {
    RunOutputCommand(dialog, messages, "Tcl/Tk script *.tcl", "*.tcl", [&](OutputFile& file) {
        WriteTclTkScript(file, widgets, canvas.TextHeight("azer"), creationArea());
    });
}

} // namespace vorlentia
