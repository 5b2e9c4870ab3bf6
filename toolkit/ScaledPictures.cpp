#include "ScaledPictures.h"
#include <QPainter>

namespace vorlentia {

namespace {

// Resizing through many sizes must not grow the cache without end.
constexpr std::size_t MaxBytes = 32 << 20;

} // namespace

void PaintStretched(QPainter& painter, const QRect& target, const QImage& image) {
    painter.drawImage(target, image);
}

const QImage& ScaledPictures::Get(int picture, const QImage& image, QSize size) {
    const auto key = std::tuple(picture, size.width(), size.height());
    if (auto found = scaled_.find(key); found != scaled_.end())
        return found->second;
    QImage scaled(size, QImage::Format_RGB32);
    {
        QPainter painter(&scaled);
        PaintStretched(painter, scaled.rect(), image);
    }
    if (bytes_ > MaxBytes) {
        scaled_.clear();
        bytes_ = 0;
    }
    bytes_ += static_cast<std::size_t>(scaled.sizeInBytes());
    return scaled_.emplace(key, std::move(scaled)).first->second;
}

} // namespace vorlentia
