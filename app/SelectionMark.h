#pragma once
#include "model/Build.h"
#include "qt/canvas/CanvasView.h"

namespace vorlentia {

// The outline and the eight handles of a shown selection, in view pixels.
CanvasView::SelectionMark SelectionMarkOf(const Build& widget);

} // namespace vorlentia
