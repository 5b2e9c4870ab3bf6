#pragma once
#include "model/Int16.h"
#include "model/Layout.h"
#include "preview/ControlFactory.h"

namespace vorlentia {

// Opens a snapshot of the layout as a real window of the given outer size: one
// control per widget, or one per item of a check-box or radio-button widget, at
// the widget's place. Reads the widgets and changes nothing. textHeight is one
// line of the canvas's font, which spaces the items.
void OpenTestForm(ControlFactory& factory, const WidgetList& widgets, Int16 textHeight,
                  int outerWidth, int outerHeight);

} // namespace vorlentia
