#include "SelectionMark.h"
#include "editor/Handles.h"

namespace vorlentia {

CanvasView::SelectionMark SelectionMarkOf(const Build& widget) {
    CanvasView::SelectionMark mark;
    mark.Outline = QRect(widget.Left, widget.Top, widget.Width, widget.Height);
    const auto boxes = HandleBoxes(widget);
    for (std::size_t i = 0; i < boxes.size(); ++i)
        mark.Handles[i] =
            QRect(QPoint(boxes[i].X1, boxes[i].Y1), QPoint(boxes[i].X2 - 1, boxes[i].Y2 - 1));
    return mark;
}

std::vector<CanvasView::SelectionMark> SelectionMarksOf(const Layout& layout) {
    std::vector<CanvasView::SelectionMark> marks;
    const std::vector<Build*> selection = layout.Selection();
    marks.reserve(selection.size());
    for (const Build* widget : selection) {
        marks.push_back(SelectionMarkOf(*widget));
        if (selection.size() > 1)
            marks.back().Handles = {};
    }
    return marks;
}

QRect BandArea(const Editor::Band& band) {
    return QRect(QPoint(band.X1, band.Y1), QPoint(band.X2, band.Y2)).normalized();
}

} // namespace vorlentia
