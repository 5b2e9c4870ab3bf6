/*
 * Asks for a file name and writes the Motif C file there; cancelling the dialog ends it before any
 * file is created.
 */
#include "OutputMOTIF.h"
#include "CallbackSection.h"
#include "DialogSection.h"
#include "generator/PosixOutputFile.h"

namespace vorlentia {

void OutputMOTIF(SaveDialog& dialog, MessageBoxes& messages, const WidgetList& widgets,
                 Canvas& canvas, const std::function<ParentSize()>& creationArea) {
    dialog.SetFilter("C Motif *.c", "*.c");
    if (!dialog.Execute())
        return;
    // The name is taken whole: a shortened path would be another file.
    auto file = PosixOutputFile::Create(dialog.FileName());
    if (!file) {
        messages.Warning("error file");
        return;
    }
    // Measured once, so that the array sizes in the dialog section and the loop bounds in the
    // creation section come from the same height.
    const Int16 textHeight = canvas.TextHeight("azer");
    WriteDialogSection(*file, widgets, textHeight);
    WriteCallbackSection(*file, widgets);
    WriteCreationSection(*file, widgets, textHeight, creationArea());
    file->Close();
}

} // namespace vorlentia
