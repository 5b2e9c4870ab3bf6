#pragma once
#include "Grid.h"
#include "Handles.h"
#include "History.h"
#include "model/Layout.h"
#include "ports/Canvas.h"
#include "ports/Clipboard.h"
#include "ports/Fields.h"
#include "ports/MessageBoxes.h"
#include "ports/ShiftState.h"
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vorlentia {

// Everything that edits the layout: the pointer on the canvas (press, move,
// release, handle drags, snapping), the commands rename, delete, new, refresh,
// cut, copy, paste and duplicate, the Properties fields, and the history of what
// they changed with undo and redo. It is the only writer of the model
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
    // Selects the widget at that place in the list; it does not move.
    void Select(std::size_t index);
    // The selected widget's place in the list (the order of painting, of every
    // output and of tabbing), as one step: to the end, to the start, one later, one
    // earlier. A box "nothing selected" when there is none; no step where it is.
    enum class Order { ToFront, ToBack, Up, Down };
    void Reorder(Order order);

    // The selected widget onto the clipboard (Cut removes it as Delete does); a
    // box "nothing selected" when there is none.
    void Copy(Clipboard& clipboard);
    void Cut(Clipboard& clipboard);
    // A copy of the clipboard's widget under the next name proposal of its class:
    // 8 pixels right and below the original when this editor copied it, else at the
    // last press on the canvas; appended, painted and selected. Nothing happens
    // when the clipboard holds no widget; one it cannot read throws.
    void Paste(Clipboard& clipboard);
    // As Copy and Paste in one, without the clipboard.
    void Duplicate();

    // The fields of the Properties window. Left and Top move the selected widget,
    // Width and Height resize it, Text renames it with its width kept, each as one
    // step, painted as the pointer edit would be; nothing without a selection.
    enum class Property { Left, Top, Width, Height };
    void SetProperty(Property property, Int16 value);
    void SetText(std::string_view text);

    // View > Snap to Grid and Grid Size.
    void SetGrid(GridOptions grid) { grid_ = grid; }
    // View > Show Selection: with it on, a left-button drag that starts on a
    // handle of the selected widget resizes it from that side or corner.
    void SetShowSelection(bool on) { showSelection_ = on; }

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
    // "Undo Move", "Redo Delete", ...; plain "Undo" and "Redo" when there is none.
    std::string UndoText() const;
    std::string RedoText() const;

  private:
    Build* WidgetAt(Int16 x, Int16 y);
    Build& Create(Int16 x, Int16 y, std::ptrdiff_t selectedBefore);
    bool StartHandleDrag(ShiftState shift, Int16 x, Int16 y);
    void ResizeStep(Build& widget, Int16 x, Int16 y);
    void SnappedResizeStep(Build& widget, Int16 dW, Int16 dH);
    void HandleStep(Build& widget, Int16 x, Int16 y);
    void Repaint(Build& widget, const Build& values);
    void Append(Build widget, std::string_view stepName);
    std::ptrdiff_t SelectedIndex() const;
    // True when the widget changed, and so a step was recorded.
    bool RecordChange(const Build& before, std::string_view stepName);
    void RecordResize(const Build& before);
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
    // The last press on the canvas, where a widget from another editor is pasted.
    Int16 pressX_ = 0;
    Int16 pressY_ = 0;
    GridOptions grid_;
    bool showSelection_ = false;
    // A snapped resize drag follows the unsnapped size, so that slow motion adds up.
    Int16 rawWidth_ = 0;
    Int16 rawHeight_ = 0;
    // A handle drag: the handle, and the widget and the pointer at its press.
    std::optional<Handle> handle_;
    Build handleStart_;
    Int16 handleX_ = 0;
    Int16 handleY_ = 0;
    // The widget this editor last put on the clipboard.
    std::optional<Build> copied_;
    History history_;
};

} // namespace vorlentia
