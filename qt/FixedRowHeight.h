#pragma once
#include <QStyledItemDelegate>

namespace vorlentia {

// Paints the rows of an item view as Qt's styled delegate does, each of one
// given height however tall the style would make it.
class FixedRowHeight final : public QStyledItemDelegate {
  public:
    FixedRowHeight(int height, QObject* parent);
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  private:
    int height_;
};

} // namespace vorlentia
