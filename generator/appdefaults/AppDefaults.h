#pragma once
#include "fileio/OutputFile.h"
#include "model/Int16.h"
#include "model/Layout.h"
#include "model/ParentSize.h"

namespace vorlentia {

// The labels of the UIL module's controls as an app-defaults file: one line
// "*<name>.labelString: <caption>" for each button and label, with its text,
// and for each check or radio item, with the preview's caption, named as the
// module names them. A copy with other captions, found by XFILESEARCHPATH for
// another locale, relabels the dialog. Plain ASCII, LF line ends.
void WriteAppDefaults(OutputFile& file, const WidgetList& widgets, Int16 textHeight,
                      ParentSize area);

} // namespace vorlentia
