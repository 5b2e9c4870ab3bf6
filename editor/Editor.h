#pragma once
#include "History.h"
#include "model/Layout.h"
#include "ports/Canvas.h"
#include "ports/Fields.h"
#include "ports/MessageBoxes.h"
#include "ports/ShiftState.h"
#include <cstdint>
#include <functional>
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
    // True when the user said Yes and the layout was emptied.
    bool New();
    void Refresh();
    // Replaces the whole layout, as opening a file does, and starts a fresh
    // history: nothing selected, these widgets and counter, the canvas cleared and
    // every widget painted, and the proposal for the current class with the new counter.
    // The records are taken over, not copied: a large layout is held once.
    void Load(WidgetList widgets, Int16 counter);

    // A number naming the state of the widgets: every step of the history gives
    // a new one, Undo and Redo give back the number of the state they restore, the
    // selection alone never changes it. Whether the layout has unsaved changes is
    // decided by comparing it with the number when saved.
    std::uint64_t Revision() const { return history_.Mark(); }
    // A number naming the document the layout is in: Load and File > New answered Yes
    // start a new one, undoing that New goes back to the one before.
    std::uint64_t Document() const { return history_.Document(); }
    // Called after every change of the revision.
    std::function<void()> OnChange;

    // Put the layout back as before the last step, or take the next step again;
    // the canvas is cleared and every widget painted. A press ends first: the
    // later moves of its resize drag resize nothing and its release moves nothing.
    void Undo();
    void Redo();
    // The whole list becomes these widgets, as one step that starts a new document
    // (File > New), and nothing is selected; no step when they equal the list.
    // Paints nothing.
    void ReplaceAll(std::span<const Build> widgets);

    bool CanUndo() const { return history_.CanUndo(); }
    bool CanRedo() const { return history_.CanRedo(); }

    bool Resizing() const { return resizing_; }
    Int16 LastX() const { return lastX_; }
    Int16 LastY() const { return lastY_; }

  private:
    Build* WidgetAt(Int16 x, Int16 y);
    Build& Create(Int16 x, Int16 y, std::ptrdiff_t selectedBefore);
    void ResizeStep(Build& widget, Int16 x, Int16 y);
    std::ptrdiff_t SelectedIndex() const;
    // True when the widget changed, and so a step was recorded.
    bool RecordChange(const Build& before);
    void RecordResize(const Build& widget, Int16 width, Int16 height);
    void EndPress();
    void RepaintAll();
    void Changed();

    Layout& layout_;
    Canvas& canvas_;
    const ClassListField& classList_;
    TextField& textField_;
    MessageBoxes& messages_;
    bool resizing_ = false;
    Int16 lastX_ = 0;
    Int16 lastY_ = 0;
    // A button is down on the canvas.
    bool pressed_ = false;
    // Undo, Redo or Load ended a press whose release has not come yet.
    bool pressEnded_ = false;
    History history_;
};

} // namespace vorlentia
