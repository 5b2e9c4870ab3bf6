#pragma once
#include "PaintQueue.h"
#include <QImage>
#include <QSize>
#include <cstddef>
#include <cstdint>
#include <unordered_map>

namespace vorlentia {

// Pictures scaled once per target size, as the raster's own stretched drawing
// scales them, so that copying a cached one gives the same pixels.
class ScaledPictures {
  public:
    // The largest target that is cached; a larger one is drawn directly.
    static constexpr long long MaxPixels = 800 * 400;

    // The scaled image stays valid until the next Trim.
    const PixelView& Get(int picture, const QImage& image, QSize size);
    // Resizing through many sizes must not grow the cache without end: past
    // its budget it starts over, and says so.
    bool Trim();

  private:
    struct Scaled {
        QImage Image;
        PixelView View;
    };

    std::unordered_map<std::uint64_t, Scaled> scaled_;
    std::size_t bytes_ = 0;
};

// The stretched drawing itself: image scaled over target, no smoothing.
void PaintStretched(QPainter& painter, const QRect& target, const QImage& image);

} // namespace vorlentia
