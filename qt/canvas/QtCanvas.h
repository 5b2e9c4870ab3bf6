#pragma once
#include "PaintQueue.h"
#include "ScaledPictures.h"
#include "TextCells.h"
#include "ports/Canvas.h"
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
//
// Redrawing every widget at each pointer move must stay cheap with thousands
// of widgets: pictures are scaled once per size and texts rendered once per
// string, and what is painted waits in a queue until the raster is looked at,
// so that pixels hidden by later painting are never copied. What cannot reach
// the raster is passed over before anything is scaled, measured or rendered
// for it, and the reach lets painting pass over whole widgets without a call,
// so a large layout costs what shows of it. The raster is always the one that
// painting each call directly gives.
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
    void CentredTextOut(Int16 centre, Int16 y, std::string_view text) override;
    Int16 TextWidth(std::string_view text) override;
    Int16 TextHeight(std::string_view text) override;
    Int16 Width() override { return RasterWidth; }
    Int16 Height() override { return RasterHeight; }
    // That of the font and the pictures; the first asking measures every
    // character alone.
    std::optional<PaintReach> Reach() override;

    // Null until something used the canvas; everything painted so far is on it.
    const QImage* Raster();
    // The part of the raster changed since the last call.
    QRect TakeDirty();
    // How many texts are measured, and how many rendered, now: only those
    // painted where they may show are measured, and only those that show rendered.
    std::size_t MeasuredTexts() const { return texts_ ? texts_->Count() : 0; }
    std::size_t RenderedTexts() const { return texts_ ? texts_->RenderedCount() : 0; }

  private:
    QImage& Surface();
    TextCells& Texts();
    bool OffRasterRows(int y);
    void Copy(const PixelView& image, QPoint at);
    void Fill(const QRect& area, QRgb color);
    void Queued(const QRect& area);
    void Resolve();

    std::optional<QImage> raster_;
    PaintQueue queue_;
    std::array<QImage, 4> pictures_;
    std::array<PixelView, 4> pictureViews_;
    QRgb pen_ = qRgb(0, 0, 0);
    QFont font_;
    std::optional<TextCells> texts_;
    ScaledPictures scaled_;
    QRect dirty_;
};

} // namespace vorlentia
