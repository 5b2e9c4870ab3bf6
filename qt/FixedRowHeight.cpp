/*
 * Overrides only the size hint, leaving painting to the base class.
 */
#include "FixedRowHeight.h"

namespace vorlentia {

FixedRowHeight::FixedRowHeight(int height, QObject* parent)
    : QStyledItemDelegate(parent), height_(height) {}

QSize FixedRowHeight::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // The width still comes from the item's content and style.
    return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
}

} // namespace vorlentia
