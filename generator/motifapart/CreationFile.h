#pragma once
#include "fileio/OutputFile.h"
#include "model/Int16.h"
#include "model/Layout.h"
#include "model/ParentSize.h"

namespace vorlentia {

// The Motif file with each callback only declared: the dialog record, one
// declaration f_<Text> per widget, and Creation_Widget, byte for byte as the
// Motif file writes them. The callbacks file defines the functions.
void WriteCreationFile(OutputFile& file, const WidgetList& widgets, Int16 textHeight,
                       ParentSize parent);

} // namespace vorlentia
