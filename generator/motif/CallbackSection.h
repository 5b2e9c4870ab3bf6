#pragma once
#include "generator/LineWriter.h"
#include "model/Layout.h"

namespace vorlentia {

// One callback function f_<Text> per widget; check boxes, radio buttons and
// list boxes store their state in diag.
void WriteCallbackSection(LineWriter& out, const WidgetList& widgets);

// One widget's callback function, as the section writes it.
void WriteCallback(LineWriter& out, const Build& widget);

// The declaration of that function: its head and ";".
void WriteCallbackDeclaration(LineWriter& out, const Build& widget);

} // namespace vorlentia
