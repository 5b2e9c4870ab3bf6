/*
 * Supplies the shared output command with the Motif filter and writer.
 */
#include "OutputMOTIF.h"
#include "commands/OutputCommand.h"
#include "generator/motif/MotifFile.h"

namespace vorlentia {

void OutputMOTIF(SaveDialog& dialog, MessageBoxes& messages, const WidgetList& widgets,
                 Canvas& canvas, const std::function<ParentSize()>& creationArea) {
    RunOutputCommand(dialog, messages, "C Motif *.c", "*.c", [&](OutputFile& file) {
        // Measured in its own statement, so it comes before creationArea(); within one argument
        // list C++ leaves the order open.
        const Int16 textHeight = canvas.TextHeight("azer");
        WriteMotifFile(file, widgets, textHeight, creationArea());
    });
}

} // namespace vorlentia
