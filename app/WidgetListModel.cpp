#include "WidgetListModel.h"
#include "model/Catalogue.h"
#include "qt/Latin1.h"

namespace vorlentia {

int WidgetListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(widgets_.Count());
}

QVariant WidgetListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    const Build& widget = widgets_[static_cast<std::size_t>(index.row())];
    return FromLatin1(ClassNameOf(widget.WidgetClass)) + QStringLiteral("  ") +
           FromLatin1(widget.Text);
}

void WidgetListModel::Reset() {
    beginResetModel();
    endResetModel();
}

} // namespace vorlentia
