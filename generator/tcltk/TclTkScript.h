#pragma once
#include "fileio/OutputFile.h"
#include "model/Int16.h"
#include "model/Layout.h"
#include "model/ParentSize.h"

namespace vorlentia {

// The layout as a Tcl/Tk 8.6 script: one proc per callback, the values in the
// global array diag, and `proc Creation_Widget {father}`, which gives father
// the size of the dialog area and places in it the controls the Test preview
// shows, where it shows them (textHeight spaces and counts the items). Run
// directly, the script builds the dialog in "."; sourced, it only defines.
// Plain ASCII, lines ending with LF, written with WriteBytes.
void WriteTclTkScript(OutputFile& file, const WidgetList& widgets, Int16 textHeight,
                      ParentSize area);

} // namespace vorlentia
