/*
 * Measures texts on first request and renders them into white cells only when Rendered asks. Both
 * ways go through Find, which tries the entry used last, then its successor, then the hash index,
 * and adds a measured entry if all fail. The slots point into the entries, so the two are filled
 * and emptied together. Trim ends the life of every cell reference given out before, whenever it
 * returns true.
 */
#include "TextCells.h"
#include "qt/Latin1.h"
#include <QPainter>
#include <algorithm>

namespace vorlentia {

namespace {

constexpr std::size_t MaxBytes = std::size_t{128} << 20;
// Pixels a character may add in a string beyond its width alone: rounding the
// sum, and the little a kerning pair may widen.
constexpr int Slack = 2;

} // namespace

// Saving and restoring gives the caller back its own pen and clip. The clip cuts off glyph parts
// that reach beyond the cell.
void PaintTextCell(QPainter& painter, const QRect& cell, const QString& text) {
    painter.save();
    painter.fillRect(cell, Qt::white);
    painter.setClipRect(cell);
    painter.setPen(Qt::black);
    painter.drawText(cell, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    painter.restore();
}

TextCells::TextCells(const QFont& font, const QImage& device)
    : font_(font, &device), metrics_(font_, &device), height_(metrics_.height()) {
    // Zero is a possible width, so -1 marks a character not yet measured.
    advances_.fill(-1);
}

// A character's own advance needs no shaping; a tab's is that of a text of a
// tab alone, a whole tab stop.
int TextCells::Advance(unsigned char c) {
    int& advance = advances_[c];
    if (advance < 0)
        advance = c == '\t' ? metrics_.horizontalAdvance(QStringLiteral("\t"))
                            : metrics_.horizontalAdvance(QChar(c));
    return advance;
}

// With characters 8 and 7 wide alone, a text of the two is bounded by 8 + 2 + 7 + 2 = 19. The cast
// keeps characters above 127 from becoming negative indices into the advances.
int TextCells::WidthBound(std::string_view text) {
    int bound = 0;
    for (const char c : text)
        bound += Advance(static_cast<unsigned char>(c)) + Slack;
    return bound;
}

int TextCells::CharacterBound() {
    if (characterBound_ < 0) {
        int widest = 0;
        for (int c = 0; c < 256; ++c)
            widest = std::max(widest, Advance(static_cast<unsigned char>(c)));
        characterBound_ = widest + Slack;
    }
    return characterBound_;
}

const TextCells::Cell& TextCells::Get(std::string_view text) {
    return Find(text);
}

const TextCells::Cell& TextCells::Rendered(std::string_view text) {
    Cell& cell = Find(text);
    if (cell.Rendered)
        return cell;
    // Set even when the cell has no area, so an empty text is counted once and not tried again;
    // its image stays null and adds no bytes.
    cell.Rendered = true;
    ++rendered_;
    if (cell.Width > 0 && Height() > 0) {
        cell.Pixels = QImage(cell.Width, Height(), QImage::Format_RGB32);
        QPainter painter(&cell.Pixels);
        painter.setFont(font_);
        PaintTextCell(painter, cell.Pixels.rect(), FromLatin1(text));
        cell.View = PixelView::Of(cell.Pixels);
    }
    bytes_ += static_cast<std::size_t>(cell.Pixels.sizeInBytes());
    return cell;
}

TextCells::Cell& TextCells::Find(std::string_view text) {
    // If a redraw asks for A, B, C in the order they were added, each is found here without
    // hashing. Going back from the last entry to the first takes the index.
    if (last_ != NoEntry) {
        if (entries_[last_].Text == text)
            return entries_[last_].Value;
        if (last_ + 1 < entries_.size() && entries_[last_ + 1].Text == text)
            return Found(last_ + 1);
    }
    const std::uint64_t hash = std::hash<std::string_view>{}(text);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask; slots_[i].Target; i = (i + 1) & mask)
        if (slots_[i].Hash == hash && slots_[i].Target->Text == text)
            return Found(slots_[i].Index);
    return Add(text, hash);
}

TextCells::Cell& TextCells::Found(std::size_t index) {
    last_ = index;
    return entries_[index].Value;
}

TextCells::Cell& TextCells::Add(std::string_view text, std::uint64_t hash) {
    Entry& entry = entries_.emplace_back(Entry{std::string(text), {}});
    Cell& cell = entry.Value;
    cell.Width = metrics_.horizontalAdvance(FromLatin1(text));
    // Counted on measuring already, so texts that are never rendered also use up the budget.
    bytes_ += sizeof(Entry) + text.size();
    // At most half full, so probes stay short.
    if (2 * entries_.size() > slots_.size()) {
        // The 513th entry takes 1024 slots to 2048. The new entry is already in the list, so this
        // loop indexes it too; the other branch adds just that one.
        slots_.assign(2 * slots_.size(), Slot{});
        for (std::size_t each = 0; each < entries_.size(); ++each)
            Index(each, std::hash<std::string_view>{}(entries_[each].Text));
    } else {
        Index(entries_.size() - 1, hash);
    }
    last_ = entries_.size() - 1;
    return cell;
}

void TextCells::Index(std::size_t index, std::uint64_t hash) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = hash & mask;
    while (slots_[i].Target)
        i = (i + 1) & mask;
    slots_[i] = {hash, &entries_[index], index};
}

bool TextCells::Trim() {
    if (bytes_ <= MaxBytes)
        return false;
    entries_.clear();
    slots_.assign(1024, Slot{});
    bytes_ = 0;
    rendered_ = 0;
    // Find reads the entry at this position unless it is NoEntry, so an old position would reach
    // into an empty list. The character widths stay, as they depend on the font alone.
    last_ = NoEntry;
    return true;
}

} // namespace vorlentia
