#pragma once
#include "generator/LineWriter.h"
#include "model/Layout.h"

namespace vorlentia {

// One callback function f_<Text> per widget; check boxes, radio buttons and
// list boxes store their state in diag.
void WriteCallbackSection(LineWriter& out, const WidgetList& widgets);

} // namespace vorlentia
