#pragma once
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vorlentia {

// Text measured and rendered once per string in one font: the width and the
// opaque white cell with the glyphs, ready to be copied onto the raster.
class TextCells {
  public:
    struct Cell {
        int Width = 0;
        QImage Pixels; // null when the cell is empty
    };

    // Measures and renders as on device, the raster the cells are copied to.
    TextCells(const QFont& font, const QImage& device);

    int Height() const { return metrics_.height(); }
    const Cell& Get(std::string_view text);

  private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };

    QFont font_;
    QFontMetrics metrics_;
    std::unordered_map<std::string, Cell, Hash, std::equal_to<>> cells_;
    std::size_t bytes_ = 0;
};

// The cell of text: width x height, white, glyphs in black, cut to the cell.
void PaintTextCell(QPainter& painter, const QRect& cell, const QString& text);

} // namespace vorlentia
