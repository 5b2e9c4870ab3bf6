#pragma once
#include "PaintQueue.h"
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace vorlentia {

// Text measured and rendered once per string in one font: the width and the
// opaque white cell with the glyphs, ready to be copied onto the raster.
class TextCells {
  public:
    struct Cell {
        int Width = 0;
        QImage Pixels; // null when the cell is empty
        PixelView View;
    };

    // Measures and renders as on device, the raster the cells are copied to.
    TextCells(const QFont& font, const QImage& device);

    int Height() const { return height_; }
    // The cell stays valid until the next Trim.
    const Cell& Get(std::string_view text);
    // Renaming through many texts must not grow the cache without end: past
    // its budget it starts over, and says so.
    bool Trim();

  private:
    struct Entry {
        std::string Text;
        Cell Value;
    };
    // An open-addressed index into the entries, which lie in the order they
    // were first painted: a redraw in list order then reads them in order.
    struct Slot {
        std::uint64_t Hash = 0;
        Entry* Target = nullptr;
        std::size_t Index = 0; // of Target in the entries
    };

    const Cell& Add(std::string_view text, std::uint64_t hash);
    const Cell& Found(std::size_t index);
    void Index(std::size_t index, std::uint64_t hash);

    QFont font_;
    QFontMetrics metrics_;
    int height_;
    std::deque<Entry> entries_;
    std::vector<Slot> slots_ = std::vector<Slot>(1024);
    std::size_t bytes_ = 0;
    // A text is measured and then painted: the second look-up is the last one.
    // A redraw asks for the texts in the order of the one before, so the
    // entry after the last one is likely the next.
    std::size_t last_ = NoEntry;
    static constexpr std::size_t NoEntry = ~std::size_t{0};
};

// The cell of text: width x height, white, glyphs in black, cut to the cell.
void PaintTextCell(QPainter& painter, const QRect& cell, const QString& text);

} // namespace vorlentia
