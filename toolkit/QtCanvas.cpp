#include "QtCanvas.h"
#include "Latin1.h"
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>

namespace vorlentia {

namespace {

// Corners in any order cover the same pixels: min..max-1 on each axis.
QRect Covered(int x1, int y1, int x2, int y2) {
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                 QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
}

} // namespace

QtCanvas::QtCanvas() : font_(QFontDatabase::systemFont(QFontDatabase::GeneralFont)) {
    font_.setPointSize(10);
}

void QtCanvas::SetPicture(Picture picture, QImage image) {
    pictures_[static_cast<int>(picture)] = std::move(image);
}

QImage& QtCanvas::Surface() {
    if (!raster_) {
        raster_.emplace(RasterWidth, RasterHeight, QImage::Format_RGB32);
        raster_->fill(Qt::white);
        Touch(raster_->rect());
    }
    return *raster_;
}

void QtCanvas::Touch(const QRect& area) {
    dirty_ |= area.intersected(Surface().rect());
}

QRect QtCanvas::TakeDirty() {
    return std::exchange(dirty_, QRect());
}

void QtCanvas::Rectangle(Int16 x1, Int16 y1, Int16 x2, Int16 y2) {
    const QRect area = Covered(x1, y1, x2, y2);
    if (area.isEmpty())
        return;
    QPainter painter(&Surface());
    painter.fillRect(area, Qt::white);
    painter.setPen(QPen(pen_, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    Touch(area);
}

void QtCanvas::SetPenColor(Rgb color) {
    pen_ = QColor::fromRgb(color);
}

void QtCanvas::StretchDraw(Int16 x1, Int16 y1, Int16 x2, Int16 y2, Picture picture) {
    const QImage& image = pictures_[static_cast<int>(picture)];
    const QRect area = Covered(x1, y1, x2, y2);
    QImage& surface = Surface();
    if (image.isNull() || area.isEmpty())
        return;
    QPainter painter(&surface);
    painter.drawImage(area, image);
    Touch(area);
}

void QtCanvas::Draw(Int16 x, Int16 y, Picture picture) {
    const QImage& image = pictures_[static_cast<int>(picture)];
    QImage& surface = Surface();
    if (image.isNull())
        return;
    QPainter painter(&surface);
    painter.drawImage(QPoint(x, y), image);
    Touch(QRect(QPoint(x, y), image.size()));
}

void QtCanvas::TextOut(Int16 x, Int16 y, std::string_view text) {
    QImage& surface = Surface();
    const QRect cell(x, y, TextWidth(text), TextHeight(text));
    QPainter painter(&surface);
    painter.setFont(font_);
    painter.fillRect(cell, Qt::white);
    painter.setPen(Qt::black);
    painter.drawText(cell, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, FromLatin1(text));
    Touch(cell);
}

Int16 QtCanvas::TextWidth(std::string_view text) {
    Surface();
    return Wrap16(QFontMetrics(font_).horizontalAdvance(FromLatin1(text)));
}

Int16 QtCanvas::TextHeight(std::string_view) {
    Surface();
    return Wrap16(QFontMetrics(font_).height());
}

} // namespace vorlentia
