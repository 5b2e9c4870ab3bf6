#pragma once
#include "AthenaDialog.h"
#include "generator/CString.h"
#include "generator/LineWriter.h"
#include "model/ParentSize.h"

namespace vorlentia {

// The record type DIALOG with one field per value, the variable diag and one
// Widget variable per control (an array for the items of one widget).
void WriteAthenaRecord(LineWriter& out, const AthenaDialog& dialog);

// One callback per widget that reports something; each records its widget's
// value in diag.
void WriteAthenaCallbacks(LineWriter& out, const AthenaDialog& dialog);

// Whether a control is anchored other than left and top.
bool HasAnchors(const AthenaDialog& dialog);

// For a dialog with anchored controls, the table of them and the handler that
// places them anew whenever the Form is resized, as the preview does; nothing
// for any other dialog.
void WriteAthenaAnchors(LineWriter& out, const AthenaDialog& dialog, ParentSize area);

// Creation_Widget(father): sizes the Form father, then creates, places and
// connects every control.
void WriteAthenaCreation(LineWriter& out, const AthenaDialog& dialog, ParentSize area);

} // namespace vorlentia
