#include "TextCells.h"
#include "Latin1.h"
#include <QPainter>

namespace vorlentia {

namespace {

// Renaming through many texts must not grow the cache without end: past this
// it starts over.
constexpr std::size_t MaxBytes = 64 << 20;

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
    : font_(font, &device), metrics_(font_, &device) {}

const TextCells::Cell& TextCells::Get(std::string_view text) {
    if (auto found = cells_.find(text); found != cells_.end())
        return found->second;
    const QString string = FromLatin1(text);
    Cell cell{metrics_.horizontalAdvance(string), {}};
    if (cell.Width > 0 && Height() > 0) {
        cell.Pixels = QImage(cell.Width, Height(), QImage::Format_RGB32);
        QPainter painter(&cell.Pixels);
        painter.setFont(font_);
        PaintTextCell(painter, cell.Pixels.rect(), string);
    }
    if (bytes_ > MaxBytes) {
        cells_.clear();
        bytes_ = 0;
    }
    bytes_ += static_cast<std::size_t>(cell.Pixels.sizeInBytes()) + text.size();
    return cells_.emplace(std::string(text), std::move(cell)).first->second;
}

} // namespace vorlentia
