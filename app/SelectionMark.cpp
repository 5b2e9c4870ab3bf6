/*
 * Works out the rectangles with which the canvas view marks the selection and the band.
 * SelectionMarksOf makes each widget's mark through SelectionMarkOf, then empties the handles if
 * several are selected; outlines and ties stay. Nothing is kept between calls, so marks must be
 * made anew when a widget changes.
 */
#include "SelectionMark.h"
#include "editor/Handles.h"

namespace vorlentia {

namespace {

constexpr int TieLength = 10;

// X2 and Y2 lie just past the box, while a QRect made from two points includes both: X1 10 and X2
// 15 cover pixels 10 to 14.
QRect BoxRect(const HandleBox& box) {
    return QRect(QPoint(box.X1, box.Y1), QPoint(box.X2 - 1, box.Y2 - 1));
}

// Three pixels across, reaching out from the side's middle handle.
std::vector<QRect> TiesOf(const Build& widget, const std::array<HandleBox, 8>& boxes) {
    const auto box = [&](Handle handle) {
        return BoxRect(boxes[static_cast<std::size_t>(handle)]);
    };
    std::vector<QRect> ties;
    // A left handle starting at 10 gets a tie over pixels 0 to 9. right() and bottom() are the
    // handle's last pixels, so those ties start one further.
    if (widget.Anchored.Left)
        ties.emplace_back(box(Handle::Left).left() - TieLength, box(Handle::Left).top() + 1,
                          TieLength, 3);
    if (widget.Anchored.Top)
        ties.emplace_back(box(Handle::Top).left() + 1, box(Handle::Top).top() - TieLength, 3,
                          TieLength);
    if (widget.Anchored.Right)
        ties.emplace_back(box(Handle::Right).right() + 1, box(Handle::Right).top() + 1, TieLength,
                          3);
    if (widget.Anchored.Bottom)
        ties.emplace_back(box(Handle::Bottom).left() + 1, box(Handle::Bottom).bottom() + 1, 3,
                          TieLength);
    return ties;
}

} // namespace

// A widget anchored left and top, as every widget used to be, shows no ties.
CanvasView::SelectionMark SelectionMarkOf(const Build& widget) {
    CanvasView::SelectionMark mark;
    mark.Outline = QRect(widget.Left, widget.Top, widget.Width, widget.Height);
    const auto boxes = HandleBoxes(widget);
    for (std::size_t i = 0; i < boxes.size(); ++i)
        mark.Handles[i] = BoxRect(boxes[i]);
    if (widget.Anchored != DefaultAnchors)
        mark.Ties = TiesOf(widget, boxes);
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
    // A band may run up or to the left; normalized keeps its width and height from being negative.
    return QRect(QPoint(band.X1, band.Y1), QPoint(band.X2, band.Y2)).normalized();
}

} // namespace vorlentia
