#pragma once
#include "editor/Editor.h"
#include "model/Layout.h"
#include "qt/canvas/CanvasView.h"
#include <QRect>
#include <vector>

namespace vorlentia {

// The outline and the eight handles of a shown selection, in view pixels.
CanvasView::SelectionMark SelectionMarkOf(const Build& widget);
// The marks of the selection: a widget alone with its handles, several with their
// outlines only, since only a widget alone is resized by its handles.
std::vector<CanvasView::SelectionMark> SelectionMarksOf(const Layout& layout);
// The band's pixels, both corners included.
QRect BandArea(const Editor::Band& band);

} // namespace vorlentia
