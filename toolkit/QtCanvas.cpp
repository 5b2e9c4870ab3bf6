/*
 * Paints rectangles, pictures and text onto one RGB32 raster. Drawing calls obtain it from
 * Surface, which creates it on first use, and report what they changed to Touch, which grows
 * dirty_ to the bounding rectangle of the changes until TakeDirty hands it over and clears it.
 * Pictures and text cells are copied by Blit; only stretched targets too large for the cache are
 * painted straight onto the raster with a QPainter.
 */
#include "QtCanvas.h"
#include <QFontDatabase>
#include <QPainter>
#include <algorithm>
#include <cstring>

namespace vorlentia {

namespace {

// The larger coordinate is exclusive: x values 10 and 3 give columns 3 to 9, and equal coordinates
// give an empty rectangle.
QRect Covered(int x1, int y1, int x2, int y2) {
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                 QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
}

QRgb* Row(QImage& image, int y) {
    return reinterpret_cast<QRgb*>(image.scanLine(y));
}

void FillSpan(QImage& image, int y, int left, int right, QRgb color) {
    QRgb* row = Row(image, y);
    std::fill(row + left, row + right + 1, color);
}

} // namespace

QtCanvas::QtCanvas() : font_(QFontDatabase::systemFont(QFontDatabase::GeneralFont)) {
    font_.setPointSize(10);
}

void QtCanvas::SetPicture(Picture picture, QImage image) {
    // Blit copies rows as QRgb values, so a stored picture must have the raster's 32-bit layout.
    if (!image.isNull())
        image.convertTo(QImage::Format_RGB32);
    pictures_[static_cast<int>(picture)] = std::move(image);
}

QImage& QtCanvas::Surface() {
    if (!raster_) {
        raster_.emplace(RasterWidth, RasterHeight, QImage::Format_RGB32);
        raster_->fill(Qt::white);
        // The raster already exists here, so the Surface call inside Touch returns it instead of
        // recursing.
        Touch(raster_->rect());
    }
    return *raster_;
}

// The font measures on the raster it paints on, so it is bound to it.
TextCells& QtCanvas::Texts() {
    if (!texts_)
        texts_.emplace(font_, Surface());
    return *texts_;
}

// Opaque pixels, so a plain row copy clipped to the raster.
void QtCanvas::Blit(const QImage& image, QPoint at) {
    QImage& surface = Surface();
    // The part of the image that falls on the raster; with at.x() -5, copying starts at image
    // column 5.
    const QRect area = QRect(at, image.size()) & surface.rect();
    if (area.isEmpty())
        return;
    const auto bytes = static_cast<std::size_t>(area.width()) * sizeof(QRgb);
    for (int y = area.top(); y <= area.bottom(); ++y)
        std::memcpy(Row(surface, y) + area.left(),
                    image.constScanLine(y - at.y()) + (area.left() - at.x()) * sizeof(QRgb), bytes);
    Touch(area);
}

void QtCanvas::Touch(const QRect& area) {
    dirty_ |= area & Surface().rect();
}

QRect QtCanvas::TakeDirty() {
    return std::exchange(dirty_, QRect());
}

void QtCanvas::Rectangle(Int16 x1, Int16 y1, Int16 x2, Int16 y2) {
    QImage& surface = Surface();
    const QRect ring = Covered(x1, y1, x2, y2);
    const QRect area = ring & surface.rect();
    if (area.isEmpty())
        return;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const bool edgeRow = y == ring.top() || y == ring.bottom();
        FillSpan(surface, y, area.left(), area.right(), edgeRow ? pen_ : qRgb(255, 255, 255));
        // Side lines are drawn only where the ring's own edge survived clipping, so a rectangle
        // cut by the raster border gets no line there.
        if (area.left() == ring.left())
            Row(surface, y)[ring.left()] = pen_;
        if (area.right() == ring.right())
            Row(surface, y)[ring.right()] = pen_;
    }
    Touch(area);
}

void QtCanvas::SetPenColor(Rgb color) {
    pen_ = 0xFF000000u | color;
}

void QtCanvas::StretchDraw(Int16 x1, Int16 y1, Int16 x2, Int16 y2, Picture picture) {
    QImage& surface = Surface();
    const QImage& image = pictures_[static_cast<int>(picture)];
    const QRect area = Covered(x1, y1, x2, y2);
    if (image.isNull() || area.isEmpty())
        return;
    // The product is taken in long long, as two 16-bit spans multiplied can overflow int.
    if (static_cast<long long>(area.width()) * area.height() <= ScaledPictures::MaxPixels) {
        Blit(scaled_.Get(static_cast<int>(picture), image, area.size()), area.topLeft());
        return;
    }
    QPainter painter(&surface);
    PaintStretched(painter, area, image);
    Touch(area);
}

void QtCanvas::Draw(Int16 x, Int16 y, Picture picture) {
    // Creates the raster even when the picture is null and nothing is drawn.
    Surface();
    const QImage& image = pictures_[static_cast<int>(picture)];
    if (!image.isNull())
        Blit(image, QPoint(x, y));
}

void QtCanvas::TextOut(Int16 x, Int16 y, std::string_view text) {
    const TextCells::Cell& cell = Texts().Get(text);
    if (!cell.Pixels.isNull())
        Blit(cell.Pixels, QPoint(x, y));
}

// Measuring also creates the raster, since Texts binds the font to it.
Int16 QtCanvas::TextWidth(std::string_view text) {
    return Wrap16(Texts().Get(text).Width);
}

Int16 QtCanvas::TextHeight(std::string_view) {
    return Wrap16(Texts().Height());
}

} // namespace vorlentia
