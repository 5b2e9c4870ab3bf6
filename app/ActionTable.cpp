/*
 * Turns rows of data into menu actions and fills menus with them by object name. The constructor
 * makes the actions once, in row order. Lookup and menu filling scan that list for an exact match,
 * so where a name is repeated the first row wins.
 */
#include "ActionTable.h"
#include <QAction>
#include <QMenu>
#include <algorithm>
#include <stdexcept>

namespace vorlentia {

ActionTable::ActionTable(QObject& parent, const std::vector<ActionRow>& rows) {
    for (const ActionRow& row : rows) {
        auto* action = new QAction(row.Caption, &parent);
        action->setObjectName(row.Name);
        action->setShortcuts(row.Keys);
        action->setCheckable(row.Checkable);
        if (!row.Status.isEmpty()) {
            action->setStatusTip(row.Status);
            action->setToolTip(row.Status);
        }
        QObject::connect(action, &QAction::triggered, &parent, row.Handler);
        actions_.push_back(action);
    }
}

QAction& ActionTable::operator[](const QString& name) const {
    const auto found = std::ranges::find(actions_, name, &QAction::objectName);
    if (found == actions_.end())
        throw std::logic_error("no action " + name.toStdString());
    return **found;
}

void ActionTable::Place(QMenu& menu, const std::vector<QString>& entries,
                        const std::vector<QMenu*>& submenus) const {
    for (const QString& entry : entries) {
        // Submenus are searched before actions, so a submenu wins over an action of the same name.
        // An entry that is neither falls through to operator[], which throws.
        const auto submenu = std::ranges::find(submenus, entry, &QMenu::objectName);
        if (entry == QLatin1StringView(Separator))
            menu.addSeparator();
        else if (submenu != submenus.end())
            menu.addMenu(*submenu);
        else
            menu.addAction(&(*this)[entry]);
    }
}

} // namespace vorlentia
