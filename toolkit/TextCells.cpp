/*
 * Renders each distinct string once into a white cell with black glyphs and keeps it. Get tries
 * the last entry, then the map, and only then measures and paints; Trim empties the cache past its
 * budget, which invalidates the references Get returned.
 */
#include "TextCells.h"
#include "Latin1.h"
#include <QPainter>

namespace vorlentia {

namespace {

constexpr std::size_t MaxBytes = std::size_t{128} << 20;

} // namespace

void PaintTextCell(QPainter& painter, const QRect& cell, const QString& text) {
    painter.save();
    painter.fillRect(cell, Qt::white);
    painter.setClipRect(cell);
    painter.setPen(Qt::black);
    painter.drawText(cell, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    painter.restore();
}

TextCells::TextCells(const QFont& font, const QImage& device)
    : font_(font, &device), metrics_(font_, &device), height_(metrics_.height()) {}

const TextCells::Cell& TextCells::Get(std::string_view text) {
    // Repeated calls for one text, such as measuring and then drawing it, skip the hash lookup.
    if (last_ && last_->first == text)
        return last_->second;
    if (auto found = cells_.find(text); found != cells_.end()) {
        last_ = &*found;
        return found->second;
    }
    const QString string = FromLatin1(text);
    Cell cell;
    cell.Width = metrics_.horizontalAdvance(string);
    // A text without width, such as an empty one, keeps null Pixels but is cached all the same.
    if (cell.Width > 0 && Height() > 0) {
        cell.Pixels = QImage(cell.Width, Height(), QImage::Format_RGB32);
        QPainter painter(&cell.Pixels);
        painter.setFont(font_);
        PaintTextCell(painter, cell.Pixels.rect(), string);
        cell.View = PixelView::Of(cell.Pixels);
    }
    bytes_ += static_cast<std::size_t>(cell.Pixels.sizeInBytes()) + text.size();
    // Map entries keep their address when the map rehashes, so last_ survives later insertions.
    last_ = &*cells_.emplace(std::string(text), std::move(cell)).first;
    return last_->second;
}

void TextCells::Trim() {
    if (bytes_ <= MaxBytes)
        return;
    cells_.clear();
    bytes_ = 0;
    last_ = nullptr;
}

} // namespace vorlentia
