/*
 * Caches each picture scaled to a given size and hands out views of the cached pixels. Get adds
 * entries without checking the budget; only Trim enforces it, by dropping everything, so a view
 * from Get must not be used once Trim has returned true.
 */
#include "ScaledPictures.h"
#include <QPainter>

namespace vorlentia {

namespace {

constexpr std::size_t MaxBytes = std::size_t{128} << 20;

} // namespace

void PaintStretched(QPainter& painter, const QRect& target, const QImage& image) {
    painter.drawImage(target, image);
}

const PixelView& ScaledPictures::Get(int picture, const QImage& image, QSize size) {
    // Sizes are at most 65536 on each axis.
    const std::uint64_t key = std::uint64_t(picture) << 40 | std::uint64_t(size.width()) << 20 |
                              std::uint64_t(size.height());
    if (auto found = scaled_.find(key); found != scaled_.end())
        return found->second.View;
    QImage scaled(size, QImage::Format_RGB32);
    {
        QPainter painter(&scaled);
        PaintStretched(painter, scaled.rect(), image);
    }
    bytes_ += static_cast<std::size_t>(scaled.sizeInBytes());
    // Moving the image into the map keeps its pixel buffer, so a view taken before the move still
    // points at the right pixels.
    const PixelView view = PixelView::Of(scaled);
    return scaled_.emplace(key, Scaled{std::move(scaled), view}).first->second.View;
}

bool ScaledPictures::Trim() {
    if (bytes_ <= MaxBytes)
        return false;
    scaled_.clear();
    bytes_ = 0;
    return true;
}

} // namespace vorlentia
