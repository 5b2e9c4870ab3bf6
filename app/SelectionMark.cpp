/*
 * Turns a widget's bounds and handle boxes into the rectangles the canvas view marks.
 */
#include "SelectionMark.h"
#include "editor/Handles.h"

namespace vorlentia {

CanvasView::SelectionMark SelectionMarkOf(const Build& widget) {
    CanvasView::SelectionMark mark;
    mark.Outline = QRect(widget.Left, widget.Top, widget.Width, widget.Height);
    const auto boxes = HandleBoxes(widget);
    // QRect includes both corner points, hence the minus one: X1 10 and X2 15 cover pixels 10 to
    // 14.
    for (std::size_t i = 0; i < boxes.size(); ++i)
        mark.Handles[i] =
            QRect(QPoint(boxes[i].X1, boxes[i].Y1), QPoint(boxes[i].X2 - 1, boxes[i].Y2 - 1));
    return mark;
}

} // namespace vorlentia
