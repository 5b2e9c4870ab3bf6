/*
 * Keeps the steps in one deque that done_ splits: those before it are in the layout, those from it
 * on can be redone. New steps enter through Push, which cuts off the redoable tail and then trims
 * the oldest; Undo and Redo only shift done_ and replay a step's records through Apply and
 * Reselect. Marks come from a counter that only rises, and records_ must follow each push and pop.
 */
#include "History.h"
#include <span>

namespace vorlentia {

namespace {

std::size_t RecordsOf(const Step& step) {
    return step.Before.size() + step.After.size();
}

// A position that is not in the list selects nothing.
void Reselect(Layout& layout, std::ptrdiff_t index, std::span<const std::size_t> others) {
    // The main index goes in before the others, so the widget selected first is first again.
    layout.ClearSelection();
    if (index < 0 || static_cast<std::size_t>(index) >= layout.Widgets.Count())
        return;
    layout.Select(layout.Widgets[static_cast<std::size_t>(index)]);
    for (std::size_t other : others)
        if (other < layout.Widgets.Count())
            layout.AddToSelection(layout.Widgets[other]);
}

// The list as on the `to` side of a step, from the `from` side.
void Apply(WidgetList& widgets, const Step& step, std::span<const Build> from,
           std::span<const Build> to) {
    if (step.Positions.empty()) {
        // Undoing a creation at index 4 passes one record as `from` and none as `to`, so the one
        // entry at 4 is removed.
        widgets.Splice(step.Index, from.size(), to);
    } else if (to.empty()) {
        widgets.EraseAt(step.Positions);
    } else if (from.empty()) {
        widgets.InsertAt(step.Positions, to);
    } else {
        for (std::size_t i = 0; i < to.size(); ++i)
            widgets[step.Positions[i]] = to[i];
    }
}

} // namespace

void History::Record(Step step) {
    Close();
    Push(std::move(step));
}

void History::Open(Step step) {
    Record(std::move(step));
    open_ = true;
}

// A new mark each time: a state remembered during the drag is left behind.
void History::Grow(const Build& entry) {
    Entry& latest = steps_[done_ - 1];
    // Still one record, as Open requires, so records_ needs no update.
    latest.Change.After.assign(1, entry);
    latest.Id = NewId();
}

bool History::OpenAndUnchanged() const {
    return open_ && steps_[done_ - 1].Change.Before == steps_[done_ - 1].Change.After;
}

void History::Close() {
    // An open step is the last in the deque, because Push leaves nothing behind it and Undo and
    // Redo close it before moving done_; pop_back therefore removes the right one.
    if (OpenAndUnchanged()) {
        records_ -= RecordsOf(steps_.back().Change);
        steps_.pop_back();
        --done_;
    }
    open_ = false;
}

bool History::Undo(Layout& layout) {
    Close();
    if (!CanUndo())
        return false;
    const Step& step = steps_[--done_].Change;
    Apply(layout.Widgets, step, step.After, step.Before);
    Reselect(layout, step.SelectedBefore, step.OthersBefore);
    return true;
}

bool History::Redo(Layout& layout) {
    Close();
    if (!CanRedo())
        return false;
    const Step& step = steps_[done_++].Change;
    Apply(layout.Widgets, step, step.Before, step.After);
    Reselect(layout, step.SelectedAfter, step.OthersAfter);
    return true;
}

std::string_view History::UndoName() const {
    return CanUndo() ? steps_[done_ - 1].Change.Name : std::string_view{};
}

std::string_view History::RedoName() const {
    return CanRedo() ? steps_[done_].Change.Name : std::string_view{};
}

void History::Clear() {
    steps_.clear();
    done_ = 0;
    records_ = 0;
    open_ = false;
    base_ = NewId();
    baseDocument_ = base_;
}

std::uint64_t History::Document() const {
    // Searches back from done_ only, so a redoable new document does not count.
    for (std::size_t i = done_; i > 0; --i)
        if (steps_[i - 1].Change.NewDocument)
            return steps_[i - 1].Id;
    return baseDocument_;
}

void History::Push(Step step) {
    DropRedoable();
    records_ += RecordsOf(step);
    steps_.push_back({std::move(step), NewId()});
    done_ = steps_.size();
    // A single step of 150,000 records pushes out all older ones, then stays because the size is
    // 1.
    while (steps_.size() > 1 && (steps_.size() > MaxSteps || records_ > MaxRecords))
        DropOldest();
}

void History::DropRedoable() {
    while (steps_.size() > done_) {
        records_ -= RecordsOf(steps_.back().Change);
        steps_.pop_back();
    }
}

void History::DropOldest() {
    records_ -= RecordsOf(steps_.front().Change);
    // The state after the dropped step becomes the earliest one Undo can reach, so its mark must
    // live on in base_.
    base_ = steps_.front().Id;
    if (steps_.front().Change.NewDocument)
        baseDocument_ = base_;
    steps_.pop_front();
    --done_;
}

} // namespace vorlentia
