#pragma once
#include "generator/ParentSize.h"
#include "model/Layout.h"
#include "ports/Canvas.h"
#include "ports/MessageBoxes.h"
#include "ports/SaveDialog.h"
#include <functional>

namespace vorlentia {

// File > OutPut Tcl-tk: asks for a file name and writes the layout there as a
// Tcl/Tk script. Reads the item counts on the canvas and the dialog area's
// size when it writes. A file that cannot be created gives the warning "error
// file"; a failed write or close throws, with the file keeping what reached it.
void OutputTclTk(SaveDialog& dialog, MessageBoxes& messages, const WidgetList& widgets,
                 Canvas& canvas, const std::function<ParentSize()>& creationArea);

} // namespace vorlentia
