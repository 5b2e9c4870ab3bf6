#include "OutputCommand.h"
#include "fileio/PosixOutputFile.h"

namespace vorlentia {

void RunOutputCommand(const Output& output, SaveDialog& dialog, MessageBoxes& messages,
                      const WidgetList& widgets, const WindowMeasures& measures) {
    dialog.SetFilter(output.FilterDescription, output.FilterPattern);
    if (!dialog.Execute())
        return;
    // The name is taken whole: a shortened path would be another file.
    auto file = PosixOutputFile::Create(dialog.FileName());
    if (!file) {
        messages.Warning("error file");
        return;
    }
    const Int16 textHeight = measures.TextHeight();
    output.Write(*file, widgets, textHeight, measures.Area());
    file->Close();
}

} // namespace vorlentia
