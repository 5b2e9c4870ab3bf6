/*
 * Tells the view how the widget list grew or shrank since the last call of Changed, while the
 * texts come straight from the list.
 */
#include "WidgetListModel.h"
#include "model/Catalogue.h"
#include "qt/Latin1.h"

namespace vorlentia {

int WidgetListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

QVariant WidgetListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    const Build& widget = widgets_[static_cast<std::size_t>(index.row())];
    return FromLatin1(ClassNameOf(widget.WidgetClass)) + QStringLiteral("  ") +
           FromLatin1(widget.Text);
}

void WidgetListModel::Changed() {
    // Going from 5 widgets to 3 removes rows 3 to 4. rows_ must change between the begin and end
    // calls, as Qt requires.
    const int rows = RowsOf(widgets_);
    if (rows > rows_) {
        beginInsertRows({}, rows_, rows - 1);
        rows_ = rows;
        endInsertRows();
    } else if (rows < rows_) {
        beginRemoveRows({}, rows, rows_ - 1);
        rows_ = rows;
        endRemoveRows();
    }
    if (rows > 0)
        emit dataChanged(index(0), index(rows - 1), {Qt::DisplayRole});
}

} // namespace vorlentia
