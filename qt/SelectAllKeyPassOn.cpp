#include "SelectAllKeyPassOn.h"
#include <QKeyEvent>
#include <QLineEdit>

namespace vorlentia {

SelectAllKeyPassOn::SelectAllKeyPassOn(QLineEdit& edit, std::function<bool()> passOn)
    : QObject(&edit), edit_(edit), passOn_(std::move(passOn)) {
    edit_.installEventFilter(this);
}

// Left unaccepted, the shortcut override lets the key act as a shortcut.
bool SelectAllKeyPassOn::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &edit_ || event->type() != QEvent::ShortcutOverride)
        return false;
    return static_cast<QKeyEvent*>(event)->matches(QKeySequence::SelectAll) &&
           edit_.selectedText() == edit_.text() && passOn_();
}

} // namespace vorlentia
