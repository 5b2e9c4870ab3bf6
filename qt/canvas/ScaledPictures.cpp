/*
 * Scales a picture to a requested size once and hands out a view of its pixels from then on. Get
 * packs picture and size into a key and probes the slots; a miss paints a new image, doubles the
 * table if it is too full, and indexes the view. Trim drops images and slots together, so no view
 * from before it may be used after it returns true.
 */
#include "ScaledPictures.h"
#include <QPainter>

namespace vorlentia {

namespace {

constexpr std::size_t MaxBytes = std::size_t{128} << 20;

std::size_t SlotOf(std::uint64_t key, std::size_t mask) {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15u) >> 32) & mask;
}

} // namespace

void PaintStretched(QPainter& painter, const QRect& target, const QImage& image) {
    painter.drawImage(target, image);
}

PixelView ScaledPictures::Get(int picture, const QImage& image, QSize size) {
    // Sizes are at least 1 and at most 65536 on each axis, so no key is 0.
    const std::uint64_t key = std::uint64_t(picture) << 40 | std::uint64_t(size.width()) << 20 |
                              std::uint64_t(size.height());
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = SlotOf(key, mask); slots_[i].Key; i = (i + 1) & mask)
        if (slots_[i].Key == key)
            return slots_[i].View;
    // A deque does not move its elements when it grows at the end, so earlier images stay where
    // they are.
    QImage& scaled = images_.emplace_back(size, QImage::Format_RGB32);
    {
        QPainter painter(&scaled);
        PaintStretched(painter, scaled.rect(), image);
    }
    bytes_ += static_cast<std::size_t>(scaled.sizeInBytes());
    const PixelView view = PixelView::Of(scaled);
    // At most half full, so probes stay short.
    if (2 * images_.size() > slots_.size()) {
        // The size must stay a power of two for the mask: the 129th image takes 256 slots to 512.
        // Keys are placed anew because their slots depend on the mask.
        std::vector<Slot> old(2 * slots_.size());
        old.swap(slots_);
        for (const Slot& slot : old)
            if (slot.Key)
                Index(slot.Key, slot.View);
    }
    Index(key, view);
    return view;
}

void ScaledPictures::Index(std::uint64_t key, const PixelView& view) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = SlotOf(key, mask);
    while (slots_[i].Key)
        i = (i + 1) & mask;
    slots_[i] = {key, view};
}

bool ScaledPictures::Trim() {
    if (bytes_ <= MaxBytes)
        return false;
    images_.clear();
    slots_.assign(256, Slot{});
    bytes_ = 0;
    return true;
}

} // namespace vorlentia
