/*
 * Shows the canvas raster in a widget and hands mouse events to the three public handlers.
 * Painting on the canvas reaches the screen only after Flush, which takes the canvas's dirty
 * rectangle and asks Qt to repaint it; paintEvent then fetches the raster and draws the marks over
 * it. SetMarks schedules its own repaints, so a change of selection, band or grid needs no Flush
 * and leaves the raster untouched.
 */
#include "CanvasView.h"
#include "QtCanvas.h"
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace vorlentia {

namespace {

void Deliver(const CanvasView::MouseHandler& handler, ShiftState shift, const QMouseEvent& event) {
    // Calling an empty std::function would throw, so an event without a handler is dropped.
    if (!handler)
        return;
    const QPoint at = event.position().toPoint();
    handler(shift, Wrap16(at.x()), Wrap16(at.y()));
}

} // namespace

ShiftState ShiftOf(const QMouseEvent& event) {
    ShiftState shift;
    const auto add = [&shift](bool held, ShiftKey key) {
        if (held)
            shift = shift | key;
    };
    add(event.modifiers() & Qt::ShiftModifier, ShiftKey::Shift);
    add(event.modifiers() & Qt::AltModifier, ShiftKey::Alt);
    add(event.modifiers() & Qt::ControlModifier, ShiftKey::Ctrl);
    // On a release, buttons() no longer holds the button that went up, so OnMouseUp gets a state
    // without it.
    add(event.buttons() & Qt::LeftButton, ShiftKey::Left);
    add(event.buttons() & Qt::RightButton, ShiftKey::Right);
    add(event.buttons() & Qt::MiddleButton, ShiftKey::Middle);
    return shift;
}

CanvasView::CanvasView(QtCanvas& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {
    // With the view exactly as large as the raster, dirty rectangles and mouse positions serve as
    // raster coordinates without conversion.
    setFixedSize(QtCanvas::RasterWidth, QtCanvas::RasterHeight);
    setMouseTracking(true); // moves arrive with no button held as well
}

void CanvasView::Flush() {
    // Taking the rectangle also empties it, so a second Flush with nothing painted between
    // schedules nothing.
    const QRect dirty = canvas_.TakeDirty();
    if (!dirty.isEmpty())
        update(dirty);
}

void CanvasView::paintEvent(QPaintEvent* event) {
    // Asking for the raster also resolves the painting still queued on the canvas.
    const QImage* raster = canvas_.Raster();
    if (!raster && selection_.empty() && !band_ && gridSize_ == 0)
        return;
    QPainter painter(this);
    if (raster)
        painter.drawImage(event->rect(), *raster, event->rect());
    PaintMarks(painter, event->rect());
}

namespace {

// The area a selection mark covers, handles included.
QRect MarkArea(const CanvasView::SelectionMark& mark) {
    QRect area = mark.Outline;
    for (const QRect& handle : mark.Handles)
        area = area.united(handle);
    for (const QRect& tie : mark.Ties)
        area = area.united(tie);
    return area.adjusted(-1, -1, 1, 1);
}

} // namespace

// Only what the marks covered and cover is painted again, unless the grid changed.
void CanvasView::SetMarks(std::vector<SelectionMark> selection, std::optional<QRect> band,
                          int gridSize) {
    // Grid dots lie all over the view, so the full repaint covers the old and new marks too.
    if (gridSize != gridSize_) {
        gridSize_ = gridSize;
        selection_ = std::move(selection);
        band_ = band;
        update();
        return;
    }
    // A band drawn over a large selection repaints only the band's outlines.
    const auto marksArea = [this] {
        for (const SelectionMark& mark : selection_)
            update(MarkArea(mark));
    };
    const auto bandArea = [this] {
        if (band_)
            update(band_->adjusted(-1, -1, 1, 1));
    };
    if (selection != selection_) {
        // marksArea reads selection_, so it runs once for the places being left and again, after
        // the move, for the new ones.
        marksArea();
        selection_ = std::move(selection);
        marksArea();
    }
    if (band != band_) {
        bandArea();
        band_ = band;
        bandArea();
    }
}

void CanvasView::PaintMarks(QPainter& painter, const QRect& area) const {
    if (gridSize_ > 0) {
        painter.setPen(QColor(128, 128, 128));
        // Starting at a multiple of the grid size keeps the dots in place in a partial repaint:
        // for left 37 and grid 8, 37 - 5 = 32.
        const int firstX = area.left() - area.left() % gridSize_;
        const int firstY = area.top() - area.top() % gridSize_;
        for (int y = firstY; y <= area.bottom(); y += gridSize_)
            for (int x = firstX; x <= area.right(); x += gridSize_)
                painter.drawPoint(x, y);
    }
    painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen draws a rectangle one pixel wider and higher than it is.
    for (const SelectionMark& mark : selection_) {
        painter.drawRect(mark.Outline.adjusted(0, 0, -1, -1));
        for (const QRect& handle : mark.Handles)
            painter.fillRect(handle, Qt::black);
        for (const QRect& tie : mark.Ties)
            painter.fillRect(tie, Qt::black);
    }
    if (band_) {
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(band_->adjusted(0, 0, -1, -1));
    }
}

void CanvasView::mousePressEvent(QMouseEvent* event) {
    Deliver(OnMouseDown, ShiftOf(*event), *event);
}

// Qt reports the second press of a double click here instead of as a press.
void CanvasView::mouseDoubleClickEvent(QMouseEvent* event) {
    // A double click thus gives two OnMouseDown calls, only the second carrying Double.
    Deliver(OnMouseDown, ShiftOf(*event) | ShiftKey::Double, *event);
}

void CanvasView::mouseMoveEvent(QMouseEvent* event) {
    Deliver(OnMouseMove, ShiftOf(*event), *event);
}

void CanvasView::mouseReleaseEvent(QMouseEvent* event) {
    Deliver(OnMouseUp, ShiftOf(*event), *event);
}

} // namespace vorlentia
