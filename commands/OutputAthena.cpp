/*
 * Runs the shared output command with a C file filter and a callback that reads the height of
 * "azer" and the area once the file is open.
 */
#include "OutputAthena.h"
#include "commands/OutputCommand.h"
#include "generator/athena/AthenaProgram.h"

namespace vorlentia {

void OutputAthena(SaveDialog& dialog, MessageBoxes& messages, const WidgetList& widgets,
                  Canvas& canvas, const std::function<ParentSize()>& creationArea) {
    RunOutputCommand(dialog, messages, "C Athena *.c", "*.c", [&](OutputFile& file) {
        WriteAthenaProgram(file, widgets, canvas.TextHeight("azer"), creationArea());
    });
}

} // namespace vorlentia
