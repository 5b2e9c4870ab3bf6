#pragma once
#include "model/Build.h"
#include "model/Layout.h"
#include "ports/Canvas.h"

namespace vorlentia {

// The paint routines. They only read the model; the canvas keeps whatever
// they paint until something paints over it. Those over the whole list pass
// over, without a call, every widget whose painting cannot reach the raster
// (RasterCull.h), so the raster ends as painting each widget would leave it.

// Paints the widget over whatever the canvas holds; nothing is erased first.
void DrawWidget(Canvas& canvas, const Build& widget);
// Paints the widget's rectangle white. Overhanging text and item bitmaps stay.
void EraseWidget(Canvas& canvas, const Build& widget);
// Every widget in list order, so later ones end on top.
void RedrawAll(Canvas& canvas, const WidgetList& widgets);
// The white canvas in its black frame, then every widget's rectangle erased.
void ClearCanvas(Canvas& canvas, const WidgetList& widgets);
// ClearCanvas, then RedrawAll.
void ClearAndRedrawAll(Canvas& canvas, const WidgetList& widgets);

} // namespace vorlentia
