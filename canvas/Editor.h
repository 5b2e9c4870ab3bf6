#pragma once
#include "History.h"
#include "model/Layout.h"
#include "toolkit/Canvas.h"
#include "toolkit/Fields.h"
#include "toolkit/MessageBoxes.h"
#include "toolkit/ShiftState.h"
#include <cstdint>
#include <span>

namespace vorlentia {

// Everything that edits the layout: the pointer on the canvas (press, move,
// release) and the commands rename, delete, new and refresh, and the history
// of what they changed with undo and redo. It is the only writer of the model
// and repaints through the paint routines.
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
    void New();
    void Refresh();

    // Put the layout back as before the last step, or take the next step again;
    // the canvas is cleared and every widget painted. A resize drag ends first:
    // its later moves resize nothing and its release moves nothing.
    void Undo();
    void Redo();
    // The whole list becomes these widgets, as one step, and nothing is selected;
    // no step when they equal the list. Paints nothing.
    void ReplaceAll(std::span<const Build> widgets);

    bool CanUndo() const { return history_.CanUndo(); }
    bool CanRedo() const { return history_.CanRedo(); }
    // See History::Mark.
    std::uint64_t Mark() const { return history_.Mark(); }

    bool Resizing() const { return resizing_; }
    Int16 LastX() const { return lastX_; }
    Int16 LastY() const { return lastY_; }

  private:
    Build* WidgetAt(Int16 x, Int16 y);
    Build& Create(Int16 x, Int16 y, std::ptrdiff_t selectedBefore);
    void ResizeStep(Build& widget, Int16 x, Int16 y);
    std::ptrdiff_t SelectedIndex() const;
    void RecordChange(const Build& before);
    void RecordResize(const Build& widget, Int16 width, Int16 height);
    void EndDrag();
    void RepaintAll();

    Layout& layout_;
    Canvas& canvas_;
    const ClassListField& classList_;
    TextField& textField_;
    MessageBoxes& messages_;
    bool resizing_ = false;
    Int16 lastX_ = 0;
    Int16 lastY_ = 0;
    // Undo or Redo ended a resize drag whose release has not come yet.
    bool dragEnded_ = false;
    History history_;
};

} // namespace vorlentia
