/*
 * Lists the layout's widgets in a tool window and keeps its current row and the layout's selection
 * in step. A row chosen here goes out through OnChoose; a change in the layout comes in through
 * Show with a new revision, and Follow then updates the rows and the current one.
 */
#include "WidgetListWindow.h"
#include "ToolWindowPlace.h"
#include <QItemSelectionModel>
#include <QListView>
#include <QScreen>
#include <QVBoxLayout>

namespace vorlentia {

WidgetListWindow::WidgetListWindow(QWidget& owner, const Layout& layout)
    : QWidget(&owner, Qt::Tool), layout_(layout) {
    setObjectName(QStringLiteral("widgetListWindow"));
    setWindowTitle(QStringLiteral("Widgets"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    model_ = new WidgetListModel(layout.Widgets, this);
    view_ = new QListView(this);
    view_->setObjectName(QStringLiteral("widgetList"));
    // Rows of one height are laid out without asking each row for its size.
    view_->setUniformItemSizes(true);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setModel(model_);
    column->addWidget(view_);
    connect(view_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                // Follow sets the current row itself; without the flag that would be reported as
                // the user's choice.
                if (!following_ && current.isValid() && OnChoose)
                    OnChoose(static_cast<std::size_t>(current.row()));
            });
}

// A hidden list only notes the revision: it is read again once it is opened.
void WidgetListWindow::Show(std::uint64_t revision) {
    revision_ = revision;
    if (isVisible())
        Follow();
}

void WidgetListWindow::Open() {
    if (!placed_)
        PlaceBesideOwner();
    Follow();
    show();
    raise();
    activateWindow();
    view_->setFocus(Qt::OtherFocusReason);
}

void WidgetListWindow::Follow() {
    following_ = true;
    // The rows are brought up to date before the selection is looked up, since a new widget's row
    // has no valid index until the model counts it.
    if (revision_ != shownRevision_) {
        model_->Changed();
        shownRevision_ = revision_;
    }
    const std::ptrdiff_t selected = layout_.Widgets.IndexOf(layout_.SelectedWidget);
    const QModelIndex row = model_->index(static_cast<int>(selected), 0);
    if (row != view_->currentIndex()) {
        view_->selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect);
        if (row.isValid())
            view_->scrollTo(row);
    }
    following_ = false;
}

// Once only, as the Properties window is placed.
void WidgetListWindow::PlaceBesideOwner() {
    const QWidget& owner = *parentWidget();
    resize(200, 300);
    // A window not yet shown has no frame to measure, so the owner's is added: one 10 wider and 30
    // higher than its content makes 200 by 300 count as 210 by 330.
    const QSize frame = owner.frameGeometry().size() - owner.geometry().size();
    move(PlaceBeside(owner.frameGeometry(), size() + frame, owner.screen()->availableGeometry()));
    placed_ = true;
}

} // namespace vorlentia
