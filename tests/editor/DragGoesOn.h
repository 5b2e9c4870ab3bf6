#pragma once
#include "editor/Editor.h"
#include "support/NullCanvas.h"

namespace vorlentia {

// Whether a drag goes on, seen from outside: a move with the right or the left button
// alone repaints the selected widget during a resize or a handle drag, and does
// nothing otherwise.
inline bool DragGoesOn(Editor& editor, const NullCanvas& canvas) {
    const int before = canvas.PenChanges;
    editor.Move(ShiftKey::Right, 0, 0);
    editor.Move(ShiftKey::Left, 0, 0);
    return canvas.PenChanges != before;
}

} // namespace vorlentia
