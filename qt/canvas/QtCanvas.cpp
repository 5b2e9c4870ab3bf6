#include "QtCanvas.h"
#include <QFontDatabase>
#include <QPainter>
#include <algorithm>

namespace vorlentia {

namespace {

// Painting that goes unlooked-at for this long is resolved anyway, so the
// queue stays bounded.
constexpr std::size_t MaxQueued = 1 << 16;

QRect Covered(int x1, int y1, int x2, int y2) {
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                 QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
}

} // namespace

QtCanvas::QtCanvas() : font_(QFontDatabase::systemFont(QFontDatabase::GeneralFont)) {
    font_.setPointSize(10);
}

void QtCanvas::SetPicture(Picture picture, QImage image) {
    if (raster_)
        Resolve(); // queued painting may show the picture it replaces
    queue_.Forget();
    if (!image.isNull())
        image.convertTo(QImage::Format_RGB32);
    pictureViews_[static_cast<int>(picture)] = PixelView::Of(image);
    pictures_[static_cast<int>(picture)] = std::move(image);
}

QImage& QtCanvas::Surface() {
    if (!raster_) {
        raster_.emplace(RasterWidth, RasterHeight, QImage::Format_RGB32);
        raster_->fill(Qt::white);
        dirty_ = raster_->rect();
    }
    return *raster_;
}

const QImage* QtCanvas::Raster() {
    if (!raster_)
        return nullptr;
    Resolve();
    return &*raster_;
}

// The caches are trimmed only here, when no queued painting refers to them;
// the queue then must not take a new image at a freed one's place for the same.
void QtCanvas::Resolve() {
    queue_.ResolveOnto(Surface());
    const bool scaledCleared = scaled_.Trim();
    if ((texts_ && texts_->Trim()) || scaledCleared)
        queue_.Forget();
}

// The font measures on the raster it paints on, so it is bound to it.
TextCells& QtCanvas::Texts() {
    if (!texts_)
        texts_.emplace(font_, Surface());
    return *texts_;
}

void QtCanvas::Copy(const PixelView& image, QPoint at) {
    const QRect area = QRect(at, image.Size) & Surface().rect();
    if (area.isEmpty())
        return;
    queue_.Copy(area, image, at);
    Queued(area);
}

void QtCanvas::Fill(const QRect& area, QRgb color) {
    const QRect visible = area & Surface().rect();
    if (visible.isEmpty())
        return;
    queue_.Fill(visible, color);
    Queued(visible);
}

void QtCanvas::Queued(const QRect& area) {
    dirty_ |= area;
    if (queue_.Size() > MaxQueued)
        Resolve();
}

QRect QtCanvas::TakeDirty() {
    return std::exchange(dirty_, QRect());
}

// White inside, then the outer ring in the pen colour over it.
void QtCanvas::Rectangle(Int16 x1, Int16 y1, Int16 x2, Int16 y2) {
    const QRect area = Covered(x1, y1, x2, y2);
    const QRect raster = Surface().rect();
    if (area.isEmpty() || !area.intersects(raster))
        return;
    Fill(area, qRgb(255, 255, 255));
    Fill(QRect(area.left(), area.top(), area.width(), 1), pen_);
    Fill(QRect(area.left(), area.bottom(), area.width(), 1), pen_);
    Fill(QRect(area.left(), area.top(), 1, area.height()), pen_);
    Fill(QRect(area.right(), area.top(), 1, area.height()), pen_);
}

void QtCanvas::SetPenColor(Rgb color) {
    pen_ = 0xFF000000u | color;
}

// A target larger than the canvas is not cached but painted straight on.
void QtCanvas::StretchDraw(Int16 x1, Int16 y1, Int16 x2, Int16 y2, Picture picture) {
    QImage& surface = Surface();
    const QImage& image = pictures_[static_cast<int>(picture)];
    const QRect area = Covered(x1, y1, x2, y2);
    if (image.isNull() || area.isEmpty() || !area.intersects(surface.rect()))
        return;
    if (static_cast<long long>(area.width()) * area.height() <= ScaledPictures::MaxPixels) {
        Copy(scaled_.Get(static_cast<int>(picture), image, area.size()), area.topLeft());
        return;
    }
    Resolve();
    queue_.Forget();
    QPainter painter(&surface);
    PaintStretched(painter, area, image);
    dirty_ |= area & surface.rect();
}

void QtCanvas::Draw(Int16 x, Int16 y, Picture picture) {
    Surface();
    const PixelView& view = pictureViews_[static_cast<int>(picture)];
    if (view.Bits)
        Copy(view, QPoint(x, y));
}

bool QtCanvas::OffRasterRows(int y) {
    const int height = Texts().Height();
    return y >= RasterHeight || y + height <= 0;
}

// Only a text that may show is measured, and only one that shows is rendered.
void QtCanvas::TextOut(Int16 x, Int16 y, std::string_view text) {
    if (OffRasterRows(y) || x >= RasterWidth || x + Texts().WidthBound(text) <= 0 ||
        x + Texts().Get(text).Width <= 0)
        return;
    const TextCells::Cell& cell = Texts().Rendered(text);
    if (cell.View.Bits)
        Copy(cell.View, QPoint(x, y));
}

// The cell's left lies within half the bound left of the centre, its right as
// far right of it (and one more for an odd width); beyond, nothing shows.
void QtCanvas::CentredTextOut(Int16 centre, Int16 y, std::string_view text) {
    if (OffRasterRows(y))
        return;
    const int reach = Texts().WidthBound(text) / 2 + 1;
    if (centre - reach >= RasterWidth || centre + reach <= 0)
        return;
    TextOut(Sub16(centre, Div16(TextWidth(text), 2)), y, text);
}

Int16 QtCanvas::TextWidth(std::string_view text) {
    return Wrap16(Texts().Get(text).Width);
}

Int16 QtCanvas::TextHeight(std::string_view) {
    return Wrap16(Texts().Height());
}

std::optional<PaintReach> QtCanvas::Reach() {
    PaintReach reach{Texts().Height(), Texts().CharacterBound()};
    for (const QImage& picture : pictures_) {
        reach.PictureWidth = std::max(reach.PictureWidth, picture.width());
        reach.PictureHeight = std::max(reach.PictureHeight, picture.height());
    }
    return reach;
}

} // namespace vorlentia
