#include "MotifFile.h"
#include "CallbackSection.h"
#include "DialogSection.h"

namespace vorlentia {

void WriteMotifFile(OutputFile& file, const WidgetList& widgets, Int16 textHeight,
                    ParentSize parent) {
    WriteDialogSection(file, widgets, textHeight);
    WriteCallbackSection(file, widgets);
    WriteCreationSection(file, widgets, textHeight, parent);
}

} // namespace vorlentia
