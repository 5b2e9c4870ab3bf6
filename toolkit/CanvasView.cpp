/*
 * Shows the canvas raster in a widget of the same fixed size, so widget and raster coordinates
 * match. Flush turns the canvas's dirty rectangle into a repaint request, and paintEvent copies
 * the exposed rectangle.
 */
#include "CanvasView.h"
#include "QtCanvas.h"
#include <QPaintEvent>
#include <QPainter>

namespace vorlentia {

CanvasView::CanvasView(QtCanvas& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {
    setFixedSize(QtCanvas::RasterWidth, QtCanvas::RasterHeight);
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

} // namespace vorlentia
