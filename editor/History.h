#pragma once
#include "model/Build.h"
#include "model/Layout.h"
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string_view>
#include <vector>

namespace vorlentia {

// What one step did to the list: the Before.size() entries from Index on became
// After. The selection on either side is a list position, -1 for none.
struct Step {
    std::size_t Index = 0;
    std::vector<Build> Before;
    std::vector<Build> After;
    std::ptrdiff_t SelectedBefore = -1;
    std::ptrdiff_t SelectedAfter = -1;
    // After this step the layout is a new document (File > New), which undoing it leaves.
    bool NewDocument = false;
    // What the step did, for the Edit menu: "Move", "Delete", ...
    std::string_view Name{};
    // When not empty, the step changed the entries at these ascending positions and
    // no others, and Index is not used: with Before and After of one size it replaced
    // them, with After empty it removed them, with Before empty it inserted After there.
    std::vector<std::size_t> Positions{};
    // The positions of the rest of the selection on either side, in selection order.
    std::vector<std::size_t> OthersBefore{};
    std::vector<std::size_t> OthersAfter{};
};

// The steps that changed the layout, oldest first, for Undo and Redo. Memory is
// bounded: beyond MaxSteps steps, or MaxRecords records held in all of them, the
// oldest steps go. The newest always stays, however many records it holds, so
// that File > New on a huge layout can be undone until the next step.
class History {
  public:
    static constexpr std::size_t MaxSteps = 1000;
    static constexpr std::size_t MaxRecords = 100'000;

    // Drops the steps that could have been redone, then keeps this one.
    void Record(Step step);
    // Records a step that goes on growing (a resize drag) until Close or the
    // next Record, Undo or Redo; its After is one record, set by Grow.
    void Open(Step step);
    void Grow(const Build& entry);
    // Ends the open step; one that ends where it began is no step and goes.
    void Close();
    bool IsOpen() const { return open_; }

    // An open step that has come back to where it began does not count.
    bool CanUndo() const { return done_ > (OpenAndUnchanged() ? 1u : 0u); }
    bool CanRedo() const { return done_ < steps_.size(); }
    // The names of the steps Undo and Redo would take; empty when there is none.
    std::string_view UndoName() const;
    std::string_view RedoName() const;
    // Put the list and the selection back as before the last step, or as after
    // the next one; false when there was none.
    bool Undo(Layout& layout);
    bool Redo(Layout& layout);
    // Forgets every step, as when a file is opened; the marks go on from the newest.
    void Clear();

    // Names the state the layout is in, for a caller to remember (when the
    // layout is saved, say) and compare later: an equal mark means the layout is
    // as it was then. Each step, and each change of an open one, has a new mark.
    // An open step that has come back to where it began has the mark from before it.
    std::uint64_t Mark() const { return MarkAt(OpenAndUnchanged() ? done_ - 1 : done_); }
    // Names the document the layout is in: the mark of the latest NewDocument step in the
    // layout, or of the state where the history began.
    std::uint64_t Document() const;

  private:
    struct Entry {
        Step Change;
        std::uint64_t Id;
    };

    std::uint64_t MarkAt(std::size_t done) const { return done == 0 ? base_ : steps_[done - 1].Id; }
    bool OpenAndUnchanged() const;
    void Push(Step step);
    void DropRedoable();
    void DropOldest();
    std::uint64_t NewId() { return ++lastId_; }

    std::deque<Entry> steps_;
    std::size_t done_ = 0; // steps_[0, done_) are in the layout
    std::size_t records_ = 0;
    std::uint64_t base_ = 0;         // the mark of the state before the oldest step kept
    std::uint64_t baseDocument_ = 0; // the document of that state
    std::uint64_t lastId_ = 0;
    bool open_ = false;
};

} // namespace vorlentia
