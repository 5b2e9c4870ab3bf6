#pragma once
#include "model/Layout.h"
#include <QAbstractListModel>

namespace vorlentia {

// The layout's widgets as rows, in list order, each its class and text: read from the
// list when a row is painted, so a large layout costs no copies. The rows are only
// counted here, so that a view sees the count change as rows added or removed at the end.
class WidgetListModel final : public QAbstractListModel {
  public:
    WidgetListModel(const WidgetList& widgets, QObject* parent)
        : QAbstractListModel(parent), widgets_(widgets), rows_(RowsOf(widgets)) {}

    int rowCount(const QModelIndex& parent) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // The widgets changed: the rows gained or lost at the end, and every row read again,
    // which costs the view only the rows it shows when the count stays.
    void Changed();

  private:
    static int RowsOf(const WidgetList& widgets) { return static_cast<int>(widgets.Count()); }

    const WidgetList& widgets_;
    int rows_;
};

} // namespace vorlentia
