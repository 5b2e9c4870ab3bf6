#pragma once
#include "generator/motif/CreationSection.h"
#include "model/Layout.h"
#include "ports/Canvas.h"
#include "ports/MessageBoxes.h"
#include "ports/SaveDialog.h"
#include <functional>

namespace vorlentia {

// File > Output MOTIF: asks for a file name and writes the layout there as
// Motif C source. Reads the item counts on the canvas and the parent's size
// when it writes. A file that cannot be created gives the warning "error
// file"; a failed write or close throws, with the file keeping what reached it.
void OutputMOTIF(SaveDialog& dialog, MessageBoxes& messages, const WidgetList& widgets,
                 Canvas& canvas, const std::function<ParentSize()>& creationArea);

} // namespace vorlentia
