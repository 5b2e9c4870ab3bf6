#include "PaintQueue.h"
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>

namespace vorlentia {

namespace {

using Word = std::uint64_t;
constexpr int WordBits = 64;
constexpr Word AllTaken = ~Word{0};
// Rows are looked at in bands of this many, so that a layer under a band
// already taken whole is passed over without reading its rows.
constexpr int BandRows = 8;

// Which raster pixels a later layer has taken: one bit per pixel, all but
// those of the open area taken from the start (the bits past the right edge
// too, so that a full word is all ones). For each band and word it counts the
// rows of the band whose word is full.
class Coverage {
  public:
    Coverage(int width, int height, const QRect& open)
        : words_((width + WordBits - 1) / WordBits), height_(height),
          taken_(static_cast<std::size_t>(words_ * height), AllTaken),
          open_(static_cast<std::size_t>(height), 0), openRows_(0),
          fullRows_(static_cast<std::size_t>(words_ * ((height + BandRows - 1) / BandRows))) {
        for (int band = 0; band * BandRows < height; ++band)
            std::fill_n(fullRows_.begin() + band * words_, words_,
                        static_cast<std::uint8_t>(std::min(BandRows, height - band * BandRows)));
        if (open.isEmpty())
            return;
        const int firstWord = open.left() / WordBits;
        const int lastWord = open.right() / WordBits;
        for (int y = open.top(); y <= open.bottom(); ++y) {
            Word* row = &taken_[static_cast<std::size_t>(y * words_)];
            std::uint8_t* full = &fullRows_[static_cast<std::size_t>(y / BandRows * words_)];
            for (int w = firstWord; w <= lastWord; ++w) {
                row[w] &= ~Span(open, w, firstWord, lastWord);
                --full[w];
            }
            open_[y] = open.width();
            ++openRows_;
        }
    }

    bool Full() const { return openRows_ == 0; }

    // Takes the pixels of area not taken yet, calling paint(y, left, right)
    // for each run of them along a row.
    template <class PaintRun> void Take(const QRect& area, PaintRun paint) {
        const int firstWord = area.left() / WordBits;
        const int lastWord = area.right() / WordBits;
        for (int band = area.top() / BandRows; band <= area.bottom() / BandRows; ++band) {
            const int top = std::max(area.top(), band * BandRows);
            const int bottom = std::min(area.bottom(), band * BandRows + BandRows - 1);
            if (!BandTaken(band, firstWord, lastWord))
                for (int y = top; y <= bottom; ++y)
                    TakeRow(area, y, firstWord, lastWord, paint);
        }
    }

  private:
    // The bits of word w that lie in area's columns.
    static Word Span(const QRect& area, int w, int firstWord, int lastWord) {
        Word mask = AllTaken;
        if (w == firstWord)
            mask &= AllTaken << (area.left() % WordBits);
        if (w == lastWord)
            mask &= AllTaken >> (WordBits - 1 - area.right() % WordBits);
        return mask;
    }

    bool BandTaken(int band, int firstWord, int lastWord) const {
        const int rows = std::min(BandRows, height_ - band * BandRows);
        const std::uint8_t* full = &fullRows_[static_cast<std::size_t>(band * words_)];
        for (int w = firstWord; w <= lastWord; ++w)
            if (full[w] != rows)
                return false;
        return true;
    }

    template <class PaintRun>
    void TakeRow(const QRect& area, int y, int firstWord, int lastWord, PaintRun& paint) {
        if (open_[y] == 0)
            return;
        Word* row = &taken_[static_cast<std::size_t>(y * words_)];
        std::uint8_t* full = &fullRows_[static_cast<std::size_t>(y / BandRows * words_)];
        int runStart = -1;
        int runEnd = -1;
        for (int w = firstWord; w <= lastWord; ++w) {
            Word free = Span(area, w, firstWord, lastWord) & ~row[w];
            if (!free)
                continue;
            row[w] |= free;
            if (row[w] == AllTaken)
                ++full[w];
            open_[y] -= std::popcount(free);
            do {
                const int bit = std::countr_zero(free);
                const int start = w * WordBits + bit;
                if (runStart < 0 || start != runEnd + 1) {
                    if (runStart >= 0)
                        paint(y, runStart, runEnd);
                    runStart = start;
                }
                runEnd = start + std::countr_one(free >> bit) - 1;
                free &= free + (free & (~free + 1)); // drops the lowest run of ones
            } while (free);
        }
        if (runStart >= 0)
            paint(y, runStart, runEnd);
        if (open_[y] == 0)
            --openRows_;
    }

    int words_;
    int height_;
    std::vector<Word> taken_;
    std::vector<int> open_;
    int openRows_;
    std::vector<std::uint8_t> fullRows_;
};

// Past this many layers added or dropped since the last resolution, comparing
// costs more than it saves and the whole queue is resolved.
constexpr int MaxEdits = 256;

// The smallest rectangle holding every layer that is in only one of before
// and after, matched in order by the shortest edit script (Myers' greedy
// walk); empty when they are equal, nullopt when they differ too much. Outside
// it each pixel's last covering layer is the same in both.
template <class Layer>
std::optional<QRect> ChangedArea(const std::vector<Layer>& before,
                                 const std::vector<Layer>& after) {
    if (before.empty())
        return std::nullopt;
    const int n = static_cast<int>(before.size());
    const int m = static_cast<int>(after.size());
    // furthest[d] holds, for each diagonal k = x - y in -d..d, how far into
    // before a path with d edits reaches.
    std::vector<std::vector<int>> furthest;
    std::vector<int> reach(2 * MaxEdits + 3, 0);
    const auto at = [](int k) { return static_cast<std::size_t>(k + MaxEdits + 1); };
    const auto fromAbove = [&](const std::vector<int>& v, int d, int k) {
        return k == -d || (k != d && v[at(k - 1)] < v[at(k + 1)]);
    };
    int edits = -1;
    for (int d = 0; d <= MaxEdits && edits < 0; ++d) {
        furthest.emplace_back(reach.begin() + static_cast<std::ptrdiff_t>(at(-d)),
                              reach.begin() + static_cast<std::ptrdiff_t>(at(d)) + 1);
        for (int k = -d; k <= d; k += 2) {
            int x = fromAbove(reach, d, k) ? reach[at(k + 1)] : reach[at(k - 1)] + 1;
            int y = x - k;
            while (x < n && y < m &&
                   before[static_cast<std::size_t>(x)] == after[static_cast<std::size_t>(y)]) {
                ++x;
                ++y;
            }
            reach[at(k)] = x;
            if (x >= n && y >= m) {
                edits = d;
                break;
            }
        }
    }
    if (edits < 0)
        return std::nullopt;
    QRect changed;
    int x = n;
    int y = m;
    for (int d = edits; d > 0; --d) {
        const std::vector<int>& v = furthest[static_cast<std::size_t>(d)];
        const auto in = [&](int k) { return v[static_cast<std::size_t>(k + d)]; };
        const int k = x - y;
        const bool above = k == -d || (k != d && in(k - 1) < in(k + 1));
        const int previousK = above ? k + 1 : k - 1;
        x = in(previousK);
        y = x - previousK;
        changed |= above ? after[static_cast<std::size_t>(y)].area
                         : before[static_cast<std::size_t>(x)].area;
    }
    return changed;
}

} // namespace

void PaintQueue::Copy(const QRect& area, const PixelView& image, QPoint origin) {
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

// Only the part where the queue differs from the one resolved last can
// change. A row whose pixels are all taken is skipped whole, and once every
// row is, the rest of the queue is hidden.
void PaintQueue::ResolveOnto(QImage& raster) {
    if (layers_.empty())
        return;
    const QRect changed = ChangedArea(resolved_, layers_).value_or(raster.rect());
    Rows rows{raster.bits(), raster.bytesPerLine()};
    Coverage coverage(raster.width(), raster.height(), changed & raster.rect());
    for (auto layer = layers_.rbegin(); layer != layers_.rend() && !coverage.Full(); ++layer)
        if (const QRect area = layer->area & changed; !area.isEmpty())
            coverage.Take(area,
                          [&](int y, int left, int right) { Paint(rows, *layer, y, left, right); });
    resolved_.swap(layers_);
    layers_.clear();
}

void PaintQueue::Forget() {
    resolved_.clear();
}

} // namespace vorlentia
