#pragma once
#include "fileio/OutputFile.h"
#include "model/Int16.h"
#include "model/Layout.h"
#include "model/ParentSize.h"

namespace vorlentia {

// The layout as a UIL module for Mrm: the exported object "dialog", a bulletin
// board of the area's size without margins, whose children are the widgets in
// list order, named by ResourceNames, placed and sized as in the layout,
// captioned in Latin-1, their items (textHeight apart) captioned as the preview
// captions them, and their callbacks the procedures f_<name> with the integer
// tag 0, an item's with its number. The exported asciz table
// "vorlentia_callbacks" lists the procedures, for a main program to register
// them by name. Plain ASCII, LF line ends. With some widget anchored otherwise
// than left and top the dialog is a form attaching every widget by its anchors.
void WriteUilModule(OutputFile& file, const WidgetList& widgets, Int16 textHeight, ParentSize area);

// A C file that defines every procedure the module names as a callback doing
// nothing, so that the Mrm main program shows the module without callbacks of
// one's own.
void WriteUilCallbackStubs(OutputFile& file, const WidgetList& widgets, Int16 textHeight);

} // namespace vorlentia
