#pragma once
#include "generator/LineWriter.h"
#include "model/ParentSize.h"
#include "model/Int16.h"
#include "model/Layout.h"

namespace vorlentia {

// The function Creation_Widget(father): sizes the parent, then creates,
// places, connects and manages every widget in list order. textHeight is the
// canvas text height that decides the item count of check boxes and radio buttons.
void WriteCreationSection(LineWriter& out, const WidgetList& widgets, Int16 textHeight,
                          ParentSize parent);

} // namespace vorlentia
