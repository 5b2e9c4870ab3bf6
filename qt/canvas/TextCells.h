#pragma once
#include "PaintQueue.h"
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace vorlentia {

// Text measured and rendered once per string in one font: the width and, once
// the text is painted, the opaque white cell with the glyphs, ready to be
// copied onto the raster.
class TextCells {
  public:
    struct Cell {
        int Width = 0;
        QImage Pixels; // null when the cell is empty or not rendered yet
        PixelView View;
        bool Rendered = false;
    };

    // Measures and renders as on device, the raster the cells are copied to.
    TextCells(const QFont& font, const QImage& device);

    int Height() const { return height_; }
    // At least the width of text, found without shaping it: each character as
    // wide as alone (a tab as a whole tab stop), with room for rounding and kerning.
    int WidthBound(std::string_view text);
    // At least the bound of any one character: no text's bound exceeds its
    // length times this. Every character is measured the first time.
    int CharacterBound();
    std::size_t Count() const { return entries_.size(); }
    // How many of them are rendered.
    std::size_t RenderedCount() const { return rendered_; }
    // The cell, measured; it stays valid until the next Trim.
    const Cell& Get(std::string_view text);
    // The cell, measured and rendered.
    const Cell& Rendered(std::string_view text);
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

    int Advance(unsigned char c);
    Cell& Find(std::string_view text);
    Cell& Add(std::string_view text, std::uint64_t hash);
    Cell& Found(std::size_t index);
    void Index(std::size_t index, std::uint64_t hash);

    QFont font_;
    QFontMetrics metrics_;
    int height_;
    // Each Latin-1 character's width alone, measured when first needed; -1 until then.
    std::array<int, 256> advances_;
    int characterBound_ = -1; // until asked
    std::deque<Entry> entries_;
    std::vector<Slot> slots_ = std::vector<Slot>(1024);
    std::size_t bytes_ = 0;
    std::size_t rendered_ = 0;
    // A text is measured and then painted: the second look-up is the last one.
    // A redraw asks for the texts in the order of the one before, so the
    // entry after the last one is likely the next.
    std::size_t last_ = NoEntry;
    static constexpr std::size_t NoEntry = ~std::size_t{0};
};

// The cell of text: width x height, white, glyphs in black, cut to the cell.
void PaintTextCell(QPainter& painter, const QRect& cell, const QString& text);

} // namespace vorlentia
