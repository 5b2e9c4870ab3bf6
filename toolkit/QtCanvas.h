#pragma once
#include "Canvas.h"
#include "ScaledPictures.h"
#include "TextCells.h"
#include <QFont>
#include <QImage>
#include <QRect>
#include <array>
#include <optional>

namespace vorlentia {

// The layout canvas on an 800 x 400 QImage, created white on first use.
// Black pen, white brush and one font, the system's sans at 10 points, which
// measures every text of the program. Corners in either order cover the same
// pixels, min..max-1 on each axis, for rectangles and stretched pictures alike.
// Scaled pictures and rendered text cells are cached and copied onto the
// raster, giving the pixels that painting them directly gives.
class QtCanvas final : public Canvas {
  public:
    static constexpr int RasterWidth = 800;
    static constexpr int RasterHeight = 400;

    QtCanvas();

    // Pictures are opaque; a null image (a failed load) paints as nothing.
    void SetPicture(Picture picture, QImage image);

    void Rectangle(Int16 x1, Int16 y1, Int16 x2, Int16 y2) override;
    void SetPenColor(Rgb color) override;
    void StretchDraw(Int16 x1, Int16 y1, Int16 x2, Int16 y2, Picture picture) override;
    void Draw(Int16 x, Int16 y, Picture picture) override;
    void TextOut(Int16 x, Int16 y, std::string_view text) override;
    Int16 TextWidth(std::string_view text) override;
    Int16 TextHeight(std::string_view text) override;
    Int16 Width() override { return RasterWidth; }
    Int16 Height() override { return RasterHeight; }

    // Null until something used the canvas.
    const QImage* Raster() const { return raster_ ? &*raster_ : nullptr; }
    // The part of the raster changed since the last call.
    QRect TakeDirty();

  private:
    QImage& Surface();
    TextCells& Texts();
    void Blit(const QImage& image, QPoint at);
    void Touch(const QRect& area);

    std::optional<QImage> raster_;
    std::array<QImage, 4> pictures_;
    QRgb pen_ = qRgb(0, 0, 0);
    QFont font_;
    std::optional<TextCells> texts_;
    ScaledPictures scaled_;
    QRect dirty_;
};

} // namespace vorlentia
