#pragma once
#include "WindowMeasures.h"
#include "model/Layout.h"
#include "outputs/Output.h"
#include "ports/MessageBoxes.h"
#include "ports/SaveDialog.h"

namespace vorlentia {

// The File menu command of an output: asks for a file name with the output's
// filter; a file that cannot be created gives the warning "error file";
// otherwise writes the widgets with the text height and area measured then,
// and closes. A failed write or close throws, with the file keeping what
// reached it. An output with companion files writes them and the named file
// through ReplaceTogether instead: a failure throws with all of them as they
// were.
void RunOutputCommand(const Output& output, SaveDialog& dialog, MessageBoxes& messages,
                      const WidgetList& widgets, const WindowMeasures& measures);

} // namespace vorlentia
