#pragma once
#include "model/Layout.h"
#include <QAbstractListModel>

namespace vorlentia {

// The layout's widgets as rows, in list order, each its class and text: read from the
// list when a row is painted, so a large layout costs no copies.
class WidgetListModel final : public QAbstractListModel {
  public:
    explicit WidgetListModel(const WidgetList& widgets, QObject* parent)
        : QAbstractListModel(parent), widgets_(widgets) {}

    int rowCount(const QModelIndex& parent) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // The widgets changed: every row is read again.
    void Reset();

  private:
    const WidgetList& widgets_;
};

} // namespace vorlentia
