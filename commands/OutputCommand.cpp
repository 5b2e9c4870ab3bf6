#include "OutputCommand.h"
#include "fileio/PosixOutputFile.h"
#include "fileio/ReplaceTogether.h"

namespace vorlentia {

void RunOutputCommand(const Output& output, SaveDialog& dialog, MessageBoxes& messages,
                      const WidgetList& widgets, const WindowMeasures& measures) {
    dialog.SetFilter(output.FilterDescription, output.FilterPattern);
    if (!dialog.Execute())
        return;
    if (output.Companions) {
        // Files merged with the user's code are replaced safely, all or none.
        const std::string& path = dialog.FileName();
        ReplaceTogether(output.Companions(path, widgets), FifoWithoutReader::Refuse, [&] {
            ReplaceFile(path, [&](OutputFile& file) {
                output.Write(file, widgets, measures.TextHeight(), measures.Area());
            });
        });
        return;
    }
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
