#pragma once
#include "CreationSection.h"
#include "fileio/OutputFile.h"
#include "model/Int16.h"
#include "model/Layout.h"

namespace vorlentia {

// The whole Motif C file: the dialog record, the callbacks and Creation_Widget.
// textHeight decides the item counts; parent is the size Creation_Widget gives
// its parent. The editor and the command-line generator both write through here.
void WriteMotifFile(OutputFile& file, const WidgetList& widgets, Int16 textHeight,
                    ParentSize parent);

} // namespace vorlentia
