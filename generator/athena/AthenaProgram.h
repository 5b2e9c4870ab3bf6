#pragma once
#include "fileio/OutputFile.h"
#include "model/Int16.h"
#include "model/Layout.h"
#include "model/ParentSize.h"

namespace vorlentia {

// The layout as a self-contained C99 program for the Athena widget set: every
// control where the Test preview puts it, the record diag of the values the
// user sets, and Creation_Widget(father) for an Athena Form father; with
// VORLENTIA_MAIN defined the file has a main of its own. textHeight spaces the
// items of check boxes and radio buttons; area is the size of the dialog. The
// file is plain ASCII with LF line ends, whatever the texts hold.
void WriteAthenaProgram(OutputFile& file, const WidgetList& widgets, Int16 textHeight,
                        ParentSize area);

} // namespace vorlentia
