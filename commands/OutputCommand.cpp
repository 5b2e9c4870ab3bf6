#include "OutputCommand.h"
#include "fileio/PosixOutputFile.h"

namespace vorlentia {

void RunOutputCommand(SaveDialog& dialog, MessageBoxes& messages, std::string_view description,
                      std::string_view pattern, const std::function<void(OutputFile&)>& write) {
    dialog.SetFilter(description, pattern);
    if (!dialog.Execute())
        return;
    // The name is taken whole: a shortened path would be another file.
    auto file = PosixOutputFile::Create(dialog.FileName());
    if (!file) {
        messages.Warning("error file");
        return;
    }
    write(*file);
    file->Close();
}

} // namespace vorlentia
