#include "Outputs.h"
#include "generator/athena/AthenaProgram.h"
#include "generator/motif/MotifFile.h"
#include "generator/tcltk/TclTkScript.h"

namespace vorlentia {

// With the text height and dialog area saved in the file, the bytes are those
// the editor wrote when it saved.
void WriteMotif(OutputFile& file, const LayoutFile& layout) {
    WriteMotifFile(file, layout.Widgets, layout.Header.TextHeight,
                   {layout.Header.DialogWidth, layout.Header.DialogHeight});
}

void WriteAthena(OutputFile& file, const LayoutFile& layout) {
    WriteAthenaProgram(file, layout.Widgets, layout.Header.TextHeight,
                       {layout.Header.DialogWidth, layout.Header.DialogHeight});
}

void WriteTclTk(OutputFile& file, const LayoutFile& layout) {
    WriteTclTkScript(file, layout.Widgets, layout.Header.TextHeight,
                     {layout.Header.DialogWidth, layout.Header.DialogHeight});
}

} // namespace vorlentia
