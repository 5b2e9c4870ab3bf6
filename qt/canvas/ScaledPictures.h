#pragma once
#include "PaintQueue.h"
#include <QImage>
#include <QSize>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace vorlentia {

// Pictures scaled once per target size, as the raster's own stretched drawing
// scales them, so that copying a cached one gives the same pixels.
class ScaledPictures {
  public:
    // The largest target that is cached; a larger one is drawn directly.
    static constexpr long long MaxPixels = 800 * 400;

    // The scaled image stays valid until the next Trim.
    PixelView Get(int picture, const QImage& image, QSize size);
    // Resizing through many sizes must not grow the cache without end: past
    // its budget it starts over, and says so.
    bool Trim();

  private:
    // An open-addressed index holding the views themselves, so that a redraw
    // of thousands of widgets finds each in one look; key 0 marks a free slot.
    struct Slot {
        std::uint64_t Key = 0;
        PixelView View;
    };

    void Index(std::uint64_t key, const PixelView& view);

    std::deque<QImage> images_;
    std::vector<Slot> slots_ = std::vector<Slot>(256);
    std::size_t bytes_ = 0;
};

// The stretched drawing itself: image scaled over target, no smoothing.
void PaintStretched(QPainter& painter, const QRect& target, const QImage& image);

} // namespace vorlentia
