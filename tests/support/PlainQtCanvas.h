/*
 * Paints straight onto one in-memory image, with a fresh QPainter for each painting call, so
 * nothing but the image, pen colour, font and pictures carries over between calls. Rectangles and
 * stretched pictures share one corner rule in Covered, and text is painted in a cell of the size
 * the measuring methods return. A picture must be set before it is drawn; until then drawing it
 * changes nothing.
 */
#pragma once
#include "ports/Canvas.h"
#include "qt/Latin1.h"
#include "qt/canvas/QtCanvas.h"
#include "qt/canvas/ScaledPictures.h"
#include "qt/canvas/TextCells.h"
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <array>

namespace vorlentia {

// The canvas painted the plain way, one QPainter call per operation and no
// caching: the reference the cached QtCanvas must match pixel for pixel.
class PlainQtCanvas final : public Canvas {
  public:
    // The font takes its resolution from the raster, so raster_ must stay declared before font_:
    // members are built in declaration order.
    PlainQtCanvas()
        : raster_(QtCanvas::RasterWidth, QtCanvas::RasterHeight, QImage::Format_RGB32),
          font_(QFontDatabase::systemFont(QFontDatabase::GeneralFont), &raster_) {
        // QImage leaves new pixels uninitialised, so without this two equal runs could differ
        // where nothing was painted.
        raster_.fill(Qt::white);
        font_.setPointSize(10);
    }

    void SetPicture(Picture picture, QImage image) {
        pictures_[static_cast<int>(picture)] = image.convertToFormat(QImage::Format_RGB32);
    }
    const QImage& Raster() const { return raster_; }

    void Rectangle(Int16 x1, Int16 y1, Int16 x2, Int16 y2) override {
        const QRect area = Covered(x1, y1, x2, y2);
        QPainter painter(&raster_);
        painter.fillRect(area, Qt::white);
        painter.fillRect(QRect(area.left(), area.top(), area.width(), 1), pen_);
        painter.fillRect(QRect(area.left(), area.bottom(), area.width(), 1), pen_);
        painter.fillRect(QRect(area.left(), area.top(), 1, area.height()), pen_);
        painter.fillRect(QRect(area.right(), area.top(), 1, area.height()), pen_);
    }
    void SetPenColor(Rgb color) override { pen_ = QColor::fromRgb(color); }
    void StretchDraw(Int16 x1, Int16 y1, Int16 x2, Int16 y2, Picture picture) override {
        const QImage& image = pictures_[static_cast<int>(picture)];
        const QRect area = Covered(x1, y1, x2, y2);
        if (image.isNull() || area.isEmpty())
            return;
        QPainter painter(&raster_);
        PaintStretched(painter, area, image);
    }
    void Draw(Int16 x, Int16 y, Picture picture) override {
        const QImage& image = pictures_[static_cast<int>(picture)];
        if (image.isNull())
            return;
        QPainter painter(&raster_);
        painter.drawImage(QPoint(x, y), image);
    }
    void TextOut(Int16 x, Int16 y, std::string_view text) override {
        QPainter painter(&raster_);
        painter.setFont(font_);
        PaintTextCell(painter, QRect(x, y, TextWidth(text), TextHeight(text)), FromLatin1(text));
    }
    Int16 TextWidth(std::string_view text) override {
        return Wrap16(QFontMetrics(font_, &raster_).horizontalAdvance(FromLatin1(text)));
    }
    Int16 TextHeight(std::string_view) override {
        return Wrap16(QFontMetrics(font_, &raster_).height());
    }
    Int16 Width() override { return QtCanvas::RasterWidth; }
    Int16 Height() override { return QtCanvas::RasterHeight; }

  private:
    // Right and bottom are exclusive, in whichever order the corners come: 116, 60, 40, 30 gives
    // columns 40 to 115 and rows 30 to 59, a 76 x 30 area. The two-point QRect includes both
    // corners, hence the - 1.
    static QRect Covered(int x1, int y1, int x2, int y2) {
        return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                     QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
    }

    QImage raster_;
    QFont font_;
    QColor pen_ = Qt::black;
    std::array<QImage, 4> pictures_;
};

} // namespace vorlentia
