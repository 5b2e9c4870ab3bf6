#pragma once
#include <QAction>
#include <QMenu>
#include <QString>
#include <stdexcept>

namespace vorlentia {

// The entry of the menu with this caption, as the user finds it.
inline QAction* MenuEntry(const QMenu& menu, const QString& caption) {
    for (QAction* action : menu.actions())
        if (action->text() == caption)
            return action;
    throw std::logic_error("no menu entry " + caption.toStdString());
}

} // namespace vorlentia
