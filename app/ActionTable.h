#pragma once
#include <QKeySequence>
#include <QList>
#include <QString>
#include <functional>
#include <vector>

class QAction;
class QMenu;
class QObject;

namespace vorlentia {

// One command of the menus: its caption, its keys, the object name tests find it by
// and what it does. Checkable entries are options; the handler reads the new state.
// The status text, when there is one, says more than the caption can, also as the
// entry's tool tip.
struct ActionRow {
    QString Caption;
    QList<QKeySequence> Keys;
    QString Name;
    std::function<void()> Handler;
    bool Checkable = false;
    QString Status{};
};

// Where the actions go: a drop-down menu of entries named by their actions, with "-"
// for a separator; a menu of no caption puts its one action on the menu bar itself.
struct MenuPlace {
    QString Caption;
    QString Name;
    std::vector<QString> Entries;
};

constexpr const char* Separator = "-";

// The actions made once, children of `parent`, each connected to its handler.
class ActionTable {
  public:
    ActionTable(QObject& parent, const std::vector<ActionRow>& rows);
    // The action of that object name; it must be in the table.
    QAction& operator[](const QString& name) const;
    // Adds the entries to the menu; `submenus` are placed by their own object names.
    void Place(QMenu& menu, const std::vector<QString>& entries,
               const std::vector<QMenu*>& submenus) const;

  private:
    std::vector<QAction*> actions_;
};

} // namespace vorlentia
