#pragma once
#include "generator/LineWriter.h"
#include "model/Int16.h"
#include "model/Layout.h"

namespace vorlentia {

// The DIALOG record with a field per data-carrying widget, its variable diag,
// and the Widget variables of every widget. textHeight is the canvas text
// height that decides the item count of check boxes and radio buttons.
void WriteDialogSection(LineWriter& out, const WidgetList& widgets, Int16 textHeight);

// One widget's entry of the Widget declaration, without separator or line end.
void WriteWidgetDeclaration(LineWriter& out, const Build& widget, Int16 textHeight);

} // namespace vorlentia
