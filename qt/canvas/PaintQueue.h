#pragma once
#include <QImage>
#include <QPoint>
#include <QRect>
#include <cstddef>
#include <vector>

namespace vorlentia {

// Where the pixels of an opaque RGB32 image lie, taken once so that queuing a
// copy of it need not look into the image again.
struct PixelView {
    const uchar* Bits = nullptr;
    qsizetype BytesPerLine = 0;
    QSize Size;

    static PixelView Of(const QImage& image) {
        return {image.constBits(), image.bytesPerLine(), image.size()};
    }
};

// Everything painted on the canvas is an opaque rectangle: a copy of an image
// or a fill with one colour. They wait here in painting order and are resolved
// onto the raster latest first, each pixel taken from the last layer that
// covers it, so that pixels a later layer hides are never copied at all. The
// result is the raster that painting them one after the other gives. Only
// where the queue differs from the one resolved before is anything painted:
// elsewhere each pixel's last layer is the same as then, so it already shows.
class PaintQueue {
  public:
    // The pixels of image at its natural size with its top-left at origin,
    // inside area (which lies within both). The image must stay unchanged
    // until the queue is resolved.
    void Copy(const QRect& area, const PixelView& image, QPoint origin);
    void Fill(const QRect& area, QRgb color);

    std::size_t Size() const { return layers_.size(); }
    // The raster must be as the last resolution left it, and the images it
    // copied unchanged since, unless Forget was called.
    void ResolveOnto(QImage& raster);
    // The raster or an image the last resolution copied from has changed.
    void Forget();

  private:
    struct Layer {
        QRect area;
        const uchar* pixels; // pixel (area.left, area.top) of the image, null for a fill
        qsizetype bytesPerLine;
        QRgb color;

        bool operator==(const Layer&) const = default;
    };

    struct Rows {
        uchar* first;
        qsizetype bytesPerLine;
    };

    void Paint(Rows& raster, const Layer& layer, int y, int left, int right) const;

    std::vector<Layer> layers_;
    std::vector<Layer> resolved_;
};

} // namespace vorlentia
