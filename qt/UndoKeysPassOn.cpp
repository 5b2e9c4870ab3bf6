#include "UndoKeysPassOn.h"
#include <QKeyEvent>
#include <QLineEdit>

namespace vorlentia {

UndoKeysPassOn::UndoKeysPassOn(QLineEdit& edit) : QObject(&edit), edit_(edit) {
    edit_.installEventFilter(this);
}

// Left unaccepted, the shortcut override lets the key act as a shortcut.
bool UndoKeysPassOn::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &edit_ || event->type() != QEvent::ShortcutOverride)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    return (key->matches(QKeySequence::Undo) && !edit_.isUndoAvailable()) ||
           (key->matches(QKeySequence::Redo) && !edit_.isRedoAvailable());
}

} // namespace vorlentia
