/*
 * Filters the shortcut overrides of one line edit, holding back those for clipboard keys it cannot
 * use.
 */
#include "ClipboardKeysPassOn.h"
#include <QKeyEvent>
#include <QLineEdit>

namespace vorlentia {

// The edit is the parent and deletes this filter, so the reference lasts as long as it is needed.
ClipboardKeysPassOn::ClipboardKeysPassOn(QLineEdit& edit,
                                         std::function<bool()> clipboardHoldsWidget)
    : QObject(&edit), edit_(edit), clipboardHoldsWidget_(std::move(clipboardHoldsWidget)) {
    edit_.installEventFilter(this);
}

// Left unaccepted, the shortcut override lets the key act as a shortcut.
bool ClipboardKeysPassOn::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &edit_ || event->type() != QEvent::ShortcutOverride)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // True stops the event here, before the edit can accept it and claim the key.
    return ((key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Cut)) &&
            !edit_.hasSelectedText()) ||
           (key->matches(QKeySequence::Paste) && clipboardHoldsWidget_());
}

} // namespace vorlentia
