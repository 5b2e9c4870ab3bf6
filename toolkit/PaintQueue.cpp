/*
 * Queues rectangular copies and fills and resolves them onto a raster in one pass. Copy and Fill
 * only append a layer; ResolveOnto walks the layers from last queued to first and has Paint write
 * just the pixels no later layer covers, so a raster pixel is written at most once. Copy keeps a
 * pointer, not the pixels, so source images must stay alive until ResolveOnto has run.
 */
#include "PaintQueue.h"
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace vorlentia {

namespace {

using Word = std::uint64_t;
constexpr int WordBits = 64;

} // namespace

void PaintQueue::Copy(const QRect& area, const PixelView& image, QPoint origin) {
    // Points at the source pixel that lands on the area's top left corner: with origin.x() 4 and
    // area.left() 10 that is column 6 of the image.
    const uchar* first = image.Bits + (area.top() - origin.y()) * image.BytesPerLine +
                         (area.left() - origin.x()) * static_cast<qsizetype>(sizeof(QRgb));
    layers_.push_back({area, first, image.BytesPerLine, 0});
}

void PaintQueue::Fill(const QRect& area, QRgb color) {
    layers_.push_back({area, nullptr, 0, color});
}

void PaintQueue::Paint(Rows& raster, const Layer& layer, int y, int left, int right) const {
    QRgb* to = reinterpret_cast<QRgb*>(raster.first + y * raster.bytesPerLine) + left;
    const auto count = static_cast<std::size_t>(right - left + 1);
    if (!layer.pixels) {
        std::fill(to, to + count, layer.color);
        return;
    }
    const uchar* row = layer.pixels + (y - layer.area.top()) * layer.bytesPerLine;
    std::memcpy(to, reinterpret_cast<const QRgb*>(row) + (left - layer.area.left()),
                count * sizeof(QRgb));
}

// One bit per raster pixel marks it as taken by a later layer; a row whose
// pixels are all taken is skipped whole, and once every row is, the rest of
// the queue is hidden.
void PaintQueue::ResolveOnto(QImage& raster) {
    if (layers_.empty())
        return;
    Rows rows{raster.bits(), raster.bytesPerLine()};
    const int width = raster.width();
    const int height = raster.height();
    // Rounds up, so a raster 800 wide gets 13 words a row.
    const int words = (width + WordBits - 1) / WordBits;
    std::vector<Word> taken(static_cast<std::size_t>(words * height), 0);
    std::vector<int> open(static_cast<std::size_t>(height), width);
    int openRows = height;
    for (auto layer = layers_.rbegin(); layer != layers_.rend() && openRows > 0; ++layer) {
        // Areas must lie inside the raster, since nothing here clips them.
        const QRect& area = layer->area;
        const int firstWord = area.left() / WordBits;
        const int lastWord = area.right() / WordBits;
        // The masks keep the bits from left up to and including right: right 70 falls in word 1
        // with a shift of 57, which leaves bits 0 to 6.
        const Word firstMask = ~Word{0} << (area.left() % WordBits);
        const Word lastMask = ~Word{0} >> (WordBits - 1 - area.right() % WordBits);
        for (int y = area.top(); y <= area.bottom(); ++y) {
            if (open[y] == 0)
                continue;
            Word* row = &taken[static_cast<std::size_t>(y * words)];
            int runStart = -1;
            int runEnd = -1;
            for (int w = firstWord; w <= lastWord; ++w) {
                Word mask = ~Word{0};
                if (w == firstWord)
                    mask &= firstMask;
                if (w == lastWord)
                    mask &= lastMask;
                Word free = mask & ~row[w];
                if (!free)
                    continue;
                row[w] |= free;
                do {
                    const int bit = std::countr_zero(free);
                    const int start = w * WordBits + bit;
                    const int length = std::countr_one(free >> bit);
                    open[y] -= length;
                    // A run that goes on across a word boundary, such as 63 to 64, is joined, so
                    // Paint gets it whole.
                    if (runStart < 0 || start != runEnd + 1) {
                        if (runStart >= 0)
                            Paint(rows, *layer, y, runStart, runEnd);
                        runStart = start;
                    }
                    runEnd = start + length - 1;
                    // For 01101100 the sum is 01110000 and the result 01100000; a run reaching bit
                    // 63 overflows to zero, which ends the loop.
                    free &= free + (free & (~free + 1)); // drops the lowest run of ones
                } while (free);
            }
            if (runStart >= 0)
                Paint(rows, *layer, y, runStart, runEnd);
            if (open[y] == 0)
                --openRows;
        }
    }
    layers_.clear();
}

} // namespace vorlentia
