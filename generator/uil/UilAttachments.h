#pragma once
#include "generator/LineWriter.h"
#include "model/Layout.h"
#include "model/ParentSize.h"

namespace vorlentia {

// Whether some widget is anchored otherwise than left and top: then the
// dialog is an XmForm whose children follow their anchors by attachments, and
// otherwise the bulletin board it always was.
bool HasAnchors(const WidgetList& widgets);

// The form's fraction base, ten times the least common multiple of the
// area's width and height, in which a tenth of a pixel at the area's size is
// a whole position on both axes.
int FractionBase(ParentSize area);

// The widget's attachments in a form of the area's size: a side it is
// anchored to attached to the form at its laid-out distance, a centred axis
// its near side at the position of its centre, less half its length.
void WriteAttachments(LineWriter& out, const Build& widget, ParentSize area);

} // namespace vorlentia
