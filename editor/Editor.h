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
#include <vector>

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
    // Items gives an item list's own captions, one a line (a last empty line
    // ends the one before; no lines, no captions), each cut at 255 characters;
    // the height stays, and with it the number of items.
    void SetItems(std::string_view lines);
    // The keys of the dialog: Sensitive for any widget, a button's Mnemonic
    // (0 for none), each for every selected widget they apply to, and the role
    // of the button selected first. A button made the default or the cancel
    // button takes the role from the one that had it, in the same step.
    void SetSensitive(bool sensitive);
    void SetMnemonic(char mnemonic);
    void SetRole(ButtonRole role);

    // Whether the selected widgets keep their distance to that side, as one step.
    enum class Side { Left, Top, Right, Bottom };
    void SetAnchor(Side side, bool anchored);

    // Several widgets at once. With View > Show Selection on, a press with Ctrl and
    // the left button adds the widget under it to the selection or takes it out,
    // and one on free canvas starts a band that at the release adds what it touches;
    // with two or more selected, a left press on one of them and a release elsewhere
    // move them all by the pointer's travel, and one without travel selects it alone.
    // Delete, Cut, Copy, Paste, Duplicate and the Properties fields act on all of them.
    void SelectAll();
    // The band being drawn, in canvas pixels from corner to corner, both included.
    struct Band {
        Int16 X1 = 0;
        Int16 Y1 = 0;
        Int16 X2 = 0;
        Int16 Y2 = 0;
    };
    std::optional<Band> RubberBand() const { return band_; }

    // Edges, centres and sizes lined up with the widget selected first; each one
    // step, and only with two or more selected (CanAlign).
    void AlignLeft();
    void AlignRight();
    void AlignTop();
    void AlignBottom();
    void AlignHorizontalCentres();
    void AlignVerticalCentres();
    void SameWidth();
    void SameHeight();
    void SameSize();
    bool CanAlign() const { return layout_.SelectionCount() >= 2; }
    // Equal gaps between neighbours, the two outermost staying where they are; only
    // with three or more selected (CanDistribute).
    void DistributeHorizontally();
    void DistributeVertically();
    bool CanDistribute() const { return layout_.SelectionCount() >= 3; }
    // Every selected widget moved, or resized to no less than 1 x 1, by these pixels,
    // as one step.
    void Nudge(Int16 dx, Int16 dy);
    void NudgeSize(Int16 dw, Int16 dh);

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
    Build& Create(Int16 x, Int16 y, std::ptrdiff_t selectedBefore,
                  std::vector<std::size_t> othersBefore);
    bool StartHandleDrag(ShiftState shift, Int16 x, Int16 y);
    void ResizeStep(Build& widget, Int16 x, Int16 y);
    void SnappedResizeStep(Build& widget, Int16 dW, Int16 dH);
    void HandleStep(Build& widget, Int16 x, Int16 y);
    void Repaint(Build& widget, const Build& values);
    std::ptrdiff_t SelectedIndex() const;
    // The positions of the selection after the first, in selection order.
    std::vector<std::size_t> OtherPlaces() const;
    // True when the widget changed, and so a step was recorded.
    bool RecordChange(const Build& before, std::string_view stepName);
    void RecordResize(const Build& before);
    void EndPress();
    void RepaintAll();
    void Changed();
    // Several widgets at once.
    bool StartBuilderPress(ShiftState shift, Int16 x, Int16 y);
    void EndBuilderPress(Int16 x, Int16 y);
    void ChangeSelected(std::string_view stepName,
                        const std::function<void(std::size_t index, Build&)>& change);
    void Arrange(std::string_view stepName,
                 const std::function<void(const Build& first, Build&)>& change);
    void Distribute(bool horizontally);
    void RemoveSelected(std::string_view stepName);
    void AppendAll(std::vector<Build> widgets, std::string_view stepName);
    std::vector<Build> SelectedCopies() const;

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
    // The widgets this editor last put on the clipboard.
    std::vector<Build> copied_;
    // A press that selects (Ctrl), draws a band, or drags several widgets.
    enum class Gesture { None, Toggle, Band, Group };
    Gesture gesture_ = Gesture::None;
    std::optional<Band> band_;
    // The widget a group drag was pressed on.
    Build* groupHit_ = nullptr;
    History history_;
};

} // namespace vorlentia
