#pragma once
#include "WidgetListModel.h"
#include "model/Layout.h"
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>

class QListView;

namespace vorlentia {

// View > Widgets: a tool window above the main window, not modal, listing the
// widgets in list order; choosing a row hands its place in the list on.
class WidgetListWindow final : public QWidget {
  public:
    WidgetListWindow(QWidget& owner, const Layout& layout);

    // Follows the layout: the rows are read again only when the revision changed.
    void Show(std::uint64_t revision);
    // Shows the window: the first time beside the owner, on its screen, then where it was last.
    void Open();

    std::function<void(std::size_t)> OnChoose;

  private:
    // The rows and the current row as the layout has them.
    void Follow();
    void PlaceBesideOwner();

    const Layout& layout_;
    WidgetListModel* model_;
    QListView* view_;
    // The layout's revision, and the one the rows were last read at.
    std::uint64_t revision_ = 0;
    std::optional<std::uint64_t> shownRevision_;
    bool placed_ = false;
    // The program is setting the current row: no choice of the user's.
    bool following_ = false;
};

} // namespace vorlentia
