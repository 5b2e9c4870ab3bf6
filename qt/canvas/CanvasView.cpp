#include "CanvasView.h"
#include "QtCanvas.h"
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace vorlentia {

namespace {

void Deliver(const CanvasView::MouseHandler& handler, ShiftState shift, const QMouseEvent& event) {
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
    add(event.buttons() & Qt::LeftButton, ShiftKey::Left);
    add(event.buttons() & Qt::RightButton, ShiftKey::Right);
    add(event.buttons() & Qt::MiddleButton, ShiftKey::Middle);
    return shift;
}

CanvasView::CanvasView(QtCanvas& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {
    setFixedSize(QtCanvas::RasterWidth, QtCanvas::RasterHeight);
    setMouseTracking(true); // moves arrive with no button held as well
}

void CanvasView::Flush() {
    const QRect dirty = canvas_.TakeDirty();
    if (!dirty.isEmpty())
        update(dirty);
}

void CanvasView::paintEvent(QPaintEvent* event) {
    if (const QImage* raster = canvas_.Raster()) {
        QPainter painter(this);
        painter.drawImage(event->rect(), *raster, event->rect());
    }
}

void CanvasView::mousePressEvent(QMouseEvent* event) {
    Deliver(OnMouseDown, ShiftOf(*event), *event);
}

// Qt reports the second press of a double click here instead of as a press.
void CanvasView::mouseDoubleClickEvent(QMouseEvent* event) {
    Deliver(OnMouseDown, ShiftOf(*event) | ShiftKey::Double, *event);
}

void CanvasView::mouseMoveEvent(QMouseEvent* event) {
    Deliver(OnMouseMove, ShiftOf(*event), *event);
}

void CanvasView::mouseReleaseEvent(QMouseEvent* event) {
    Deliver(OnMouseUp, ShiftOf(*event), *event);
}

} // namespace vorlentia
