#pragma once
#include "generator/ParentSize.h"
#include "model/Layout.h"
#include "ports/Canvas.h"
#include "ports/MessageBoxes.h"
#include "ports/SaveDialog.h"
#include <functional>

namespace vorlentia {

// File > Output Athena: asks for a file name and writes the layout there as an
// Athena C program. Reads the item counts on the canvas and the dialog's size
// when it writes. A file that cannot be created gives the warning "error
// file"; a failed write or close throws, with the file keeping what reached it.
void OutputAthena(SaveDialog& dialog, MessageBoxes& messages, const WidgetList& widgets,
                  Canvas& canvas, const std::function<ParentSize()>& creationArea);

} // namespace vorlentia
