#pragma once
#include "model/Layout.h"
#include "toolkit/Canvas.h"
#include "toolkit/Fields.h"
#include "toolkit/MessageBoxes.h"
#include "toolkit/ShiftState.h"
#include <cstdint>
#include <functional>

namespace vorlentia {

// Everything that edits the layout: the pointer on the canvas (press, move,
// release) and the commands rename, delete, new and refresh. It is the only
// writer of the model and repaints through the paint routines.
class Editor {
  public:
    Editor(Layout& layout, Canvas& canvas, const ClassListField& classList, TextField& textField,
           MessageBoxes& messages);

    // Selects the earliest widget under the pointer or creates one there; the
    // right button alone also starts a resize drag.
    void Press(ShiftState shift, Int16 x, Int16 y);
    // During a resize drag with the right button alone: one resize step.
    void Move(ShiftState shift, Int16 x, Int16 y);
    // Ends a resize drag, or puts the selected widget's corner at (x, y).
    void Release(Int16 x, Int16 y);

    void Rename();
    void Delete();
    // True when the user said Yes and the layout was emptied.
    bool New();
    void Refresh();
    // Replaces the whole layout, as opening a file does: nothing selected, these
    // widgets and counter, the canvas cleared and every widget painted, and the
    // proposal for the current class with the new counter.
    void Load(WidgetList widgets, Int16 counter);

    // A number naming the state of the widgets and the counter: every edit of
    // them gives a new one, the selection alone never does. Whether the layout
    // has unsaved changes is decided by comparing it with the number when saved.
    std::uint64_t Revision() const { return revision_; }
    // Called after every change of the revision.
    std::function<void()> OnChange;

    bool Resizing() const { return resizing_; }
    Int16 LastX() const { return lastX_; }
    Int16 LastY() const { return lastY_; }

  private:
    Build* WidgetAt(Int16 x, Int16 y);
    Build& Create(Int16 x, Int16 y);
    void ResizeStep(Build& widget, Int16 x, Int16 y);
    void Changed();

    Layout& layout_;
    Canvas& canvas_;
    const ClassListField& classList_;
    TextField& textField_;
    MessageBoxes& messages_;
    bool resizing_ = false;
    Int16 lastX_ = 0;
    Int16 lastY_ = 0;
    std::uint64_t revision_ = 0;
    std::uint64_t lastRevision_ = 0;
};

} // namespace vorlentia
