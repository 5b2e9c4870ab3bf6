#include "DragGoesOn.h"
#include "editor/Editor.h"
#include "support/FakeClipboard.h"
#include "support/FakeFields.h"
#include "support/FakeMessageBoxes.h"
#include "support/NullCanvas.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <vector>

using namespace vorlentia;

namespace {

constexpr ShiftKey Keys[] = {ShiftKey::Shift, ShiftKey::Alt,    ShiftKey::Ctrl,  ShiftKey::Left,
                             ShiftKey::Right, ShiftKey::Middle, ShiftKey::Double};

// The list positions of the selection, the first selected first.
std::vector<std::ptrdiff_t> SelectedPlaces(const Layout& layout) {
    std::vector<std::ptrdiff_t> places;
    for (const Build* widget : layout.Selection())
        places.push_back(layout.Widgets.IndexOf(widget));
    return places;
}

std::vector<Build> Copies(const Layout& layout) {
    return {layout.Widgets.All().begin(), layout.Widgets.All().end()};
}

// The history the plain way: a full copy of the layout after every step, with the
// selection on either side of it. Whether an event made a step is seen from the
// layout; only Undo and Redo are foretold.
class ReferenceHistory {
  public:
    struct Expected {
        std::vector<Build> widgets;
        std::vector<std::ptrdiff_t> selected;
    };

    explicit ReferenceHistory(const Layout& layout) : states_{{Copies(layout), {}, {}}} {}

    // Resize moves one after another, with nothing else between, make one step; one
    // that ends where it began is none.
    void Seen(bool move, const std::vector<std::ptrdiff_t>& selectedBefore, const Layout& layout) {
        if (!move)
            EndDrag();
        if (std::ranges::equal(layout.Widgets.All(), states_[at_].widgets))
            return;
        if (move && dragging_) {
            states_[at_].widgets = Copies(layout);
            return;
        }
        states_.resize(at_ + 1);
        states_.push_back({Copies(layout), selectedBefore, SelectedPlaces(layout)});
        ++at_;
        dragging_ = move;
        if (states_.size() > History::MaxSteps + 1) {
            states_.erase(states_.begin());
            --at_;
        }
    }

    // What the layout must be after an Undo (back) or a Redo; the same layout and
    // selection when there is nothing to take back or again.
    Expected Travel(bool back, const Layout& layout) {
        EndDrag();
        if (back && at_ > 0) {
            --at_;
            return {states_[at_].widgets, states_[at_ + 1].selectedBefore};
        }
        if (!back && at_ + 1 < states_.size()) {
            ++at_;
            return {states_[at_].widgets, states_[at_].selectedAfter};
        }
        return {Copies(layout), SelectedPlaces(layout)};
    }

  private:
    struct State {
        std::vector<Build> widgets;
        std::vector<std::ptrdiff_t> selectedBefore;
        std::vector<std::ptrdiff_t> selectedAfter;
    };

    void EndDrag() {
        if (dragging_ && states_[at_].widgets == states_[at_ - 1].widgets) {
            states_.pop_back();
            --at_;
        }
        dragging_ = false;
    }

    std::vector<State> states_;
    std::size_t at_ = 0;
    bool dragging_ = false;
};

// Random events over a layout, with the invariants that must hold after each.
class RandomEditing {
  public:
    // The counter starts near its wrap so that the run passes 32767.
    explicit RandomEditing(unsigned seed) : random_(seed) { layout_.WidgetCounter = 32000; }

    // One event, or a run of Undo or Redo, each checked against the reference.
    void Step(int step) {
        const int roll = Pick(0, 133);
        if (roll >= 124) {
            const int times = Pick(0, 9) == 0 ? Pick(2, 40) : 1;
            for (int i = 0; i < times; ++i)
                ASSERT_NO_FATAL_FAILURE(Travel(roll < 129, step));
            return;
        }
        const std::size_t before = layout_.Widgets.Count();
        const std::vector<std::ptrdiff_t> selected = SelectedPlaces(layout_);
        const Int16 counter = layout_.WidgetCounter;
        const Kind kind = Event(roll);
        if (kind != Kind::Move && layout_.Widgets.Count() > before)
            creations_ += static_cast<long>(layout_.Widgets.Count() - before);
        if (kind == Kind::Copy && layout_.Widgets.Count() > before) {
            std::vector<std::ptrdiff_t> added;
            for (std::size_t i = before; i < layout_.Widgets.Count(); ++i) {
                const Build& widget = layout_.Widgets[i];
                ASSERT_EQ(widget.Text,
                          NameProposal(ClassNameOf(widget.WidgetClass),
                                       Add16(counter, Wrap16(static_cast<int>(i - before)))))
                    << "step " << step;
                added.push_back(static_cast<std::ptrdiff_t>(i));
            }
            ASSERT_EQ(SelectedPlaces(layout_), added) << "step " << step;
        }
        if (kind != Kind::Option)
            reference_.Seen(kind == Kind::Move, selected, layout_);
    }

    void Check(int step) const {
        std::vector<std::ptrdiff_t> places = SelectedPlaces(layout_);
        for (std::ptrdiff_t place : places)
            ASSERT_GE(place, 0) << "step " << step;
        std::ranges::sort(places);
        ASSERT_EQ(std::ranges::adjacent_find(places), places.end()) << "step " << step;
        ASSERT_EQ(layout_.WidgetCounter, Wrap16(static_cast<int>(creations_))) << "step " << step;
        ASSERT_EQ(canvas_.Pen, Black) << "step " << step;
    }

  private:
    int Pick(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }

    // Mostly on and around the canvas, sometimes anywhere in 16 bits.
    Int16 Coordinate(int extent) {
        if (Pick(0, 9) == 0)
            return Wrap16(Pick(-32768, 32767));
        return Wrap16(Pick(-50, extent + 50));
    }

    // Mostly one button alone, so that resize and handle drags happen often.
    ShiftState Shift() {
        if (Pick(0, 2) == 0)
            return ShiftKey::Right;
        if (Pick(0, 3) == 0)
            return ShiftKey::Left;
        ShiftState shift;
        for (ShiftKey key : Keys)
            if (Pick(0, 3) == 0)
                shift = shift | key;
        return shift;
    }

    void Travel(bool back, int step) {
        const ReferenceHistory::Expected expected = reference_.Travel(back, layout_);
        back ? editor_.Undo() : editor_.Redo();
        ASSERT_TRUE(std::ranges::equal(layout_.Widgets.All(), expected.widgets))
            << (back ? "undo" : "redo") << " at step " << step;
        ASSERT_EQ(SelectedPlaces(layout_), expected.selected) << "step " << step;
        ASSERT_FALSE(DragGoesOn(editor_, canvas_)) << "step " << step;
    }

    // Copy: a command that may append a widget. Option: no event for the history,
    // which goes on as if it had not happened (a resize drag goes on growing its step).
    enum class Kind { Press, Move, Copy, Option, Other };

    Kind Event(int roll) {
        if (roll < 12)
            return Added(roll);
        if (roll < 24)
            return Arranged(roll - 12);
        roll -= 24;
        if (roll < 1) {
            messages_.answer = Pick(0, 1) == 1;
            editor_.New();
        } else if (roll < 4) {
            textField_.Content = std::string(static_cast<std::size_t>(Pick(0, 300)), 'r');
            editor_.Rename();
        } else if (roll < 10) {
            editor_.Delete();
        } else if (roll < 30) {
            PickClass();
            editor_.Press(Shift(), Coordinate(800), Coordinate(400));
            return Kind::Press;
        } else if (roll < 80) {
            editor_.Move(Shift(), Coordinate(800), Coordinate(400));
            return Kind::Move;
        } else {
            editor_.Release(Coordinate(800), Coordinate(400));
        }
        return Kind::Other;
    }

    // The new commands and options: the clipboard, the Properties fields, handle drags
    // and the grid, in rolls 0..11.
    Kind Added(int roll) {
        switch (roll) {
        case 0:
            Pick(0, 1) == 0 ? editor_.Copy(clipboard_) : editor_.Cut(clipboard_);
            return Kind::Other;
        case 1:
            if (Pick(0, 3) == 0 && layout_.Widgets.Count() > 0)
                clipboard_.Held = {layout_.Widgets[static_cast<std::size_t>(
                    Pick(0, static_cast<int>(layout_.Widgets.Count()) - 1))]};
            editor_.Paste(clipboard_);
            return Kind::Copy;
        case 2:
            editor_.Duplicate();
            return Kind::Copy;
        case 3:
        case 4:
            editor_.SetProperty(static_cast<Editor::Property>(Pick(0, 3)), Coordinate(400));
            return Kind::Other;
        case 5:
            editor_.SetText(std::string(static_cast<std::size_t>(Pick(0, 300)), 't'));
            return Kind::Other;
        case 6:
            editor_.SetShowSelection(Pick(0, 1) == 1);
            editor_.SetGrid(
                {Pick(0, 1) == 1, Wrap16(Pick(GridOptions::MinSize, GridOptions::MaxSize))});
            return Kind::Option;
        case 7:
            return Reordered();
        default:
            return PressOnAHandle();
        }
    }

    // Several widgets at once: Select All, a Ctrl press on a widget, a left press on a
    // selected one, and the arranging commands, in rolls 0..11.
    Kind Arranged(int roll) {
        const auto nudge = [this] {
            return Wrap16(Pick(0, 3) == 0 ? Pick(-32768, 32767) : Pick(-8, 8));
        };
        switch (roll) {
        case 0:
            editor_.SelectAll();
            return Kind::Other;
        case 1:
        case 2:
            return PressOnAWidget(roll == 1);
        case 3:
            editor_.Nudge(nudge(), nudge());
            return Kind::Other;
        case 4:
            editor_.NudgeSize(nudge(), nudge());
            return Kind::Other;
        case 5:
            Pick(0, 1) == 0 ? editor_.DistributeHorizontally() : editor_.DistributeVertically();
            return Kind::Other;
        case 6:
            Pick(0, 2) == 0 ? editor_.SameWidth()
                            : (Pick(0, 1) == 0 ? editor_.SameHeight() : editor_.SameSize());
            return Kind::Other;
        default:
            (editor_.*AlignCommands[static_cast<std::size_t>(Pick(0, 5))])();
            return Kind::Other;
        }
    }

    static constexpr void (Editor::*AlignCommands[])() = {&Editor::AlignLeft,
                                                          &Editor::AlignRight,
                                                          &Editor::AlignTop,
                                                          &Editor::AlignBottom,
                                                          &Editor::AlignHorizontalCentres,
                                                          &Editor::AlignVerticalCentres};

    // A press inside some widget: with Ctrl, or with the left button alone on a
    // selected one.
    Kind PressOnAWidget(bool ctrl) {
        const std::vector<Build*> selection = layout_.Selection();
        const std::size_t count = ctrl ? layout_.Widgets.Count() : selection.size();
        if (count == 0)
            return Kind::Other;
        const std::size_t pick = static_cast<std::size_t>(Pick(0, static_cast<int>(count) - 1));
        const Build& widget = ctrl ? layout_.Widgets[pick] : *selection[pick];
        const Int16 x = Wrap16(widget.Left + std::max<int>(widget.Width, 2) / 2);
        const Int16 y = Wrap16(widget.Top + std::max<int>(widget.Height, 2) / 2);
        PickClass();
        editor_.Press(ctrl ? ShiftKey::Left | ShiftKey::Ctrl : ShiftState(ShiftKey::Left), x, y);
        return Kind::Press;
    }

    // A row of the widget list chosen, or the selected widget put elsewhere in the list:
    // the same widgets, the selected one still selected.
    Kind Reordered() {
        if (Pick(0, 3) == 0 && layout_.Widgets.Count() > 0) {
            editor_.Select(
                static_cast<std::size_t>(Pick(0, static_cast<int>(layout_.Widgets.Count()) - 1)));
            return Kind::Other;
        }
        const std::vector<Build> before = Copies(layout_);
        const std::optional<Build> selected =
            layout_.HasSelection() ? std::optional(*layout_.SelectedWidget) : std::nullopt;
        editor_.Reorder(static_cast<Editor::Order>(Pick(0, 3)));
        EXPECT_TRUE(std::ranges::is_permutation(Copies(layout_), before));
        EXPECT_EQ(layout_.HasSelection() ? std::optional(*layout_.SelectedWidget) : std::nullopt,
                  selected);
        return Kind::Other;
    }

    // A left press on a handle of the selected widget, when there is one, else anywhere.
    Kind PressOnAHandle() {
        Int16 x = Coordinate(800);
        Int16 y = Coordinate(400);
        if (layout_.HasSelection()) {
            const HandleBox box =
                HandleBoxes(*layout_.SelectedWidget)[static_cast<std::size_t>(Pick(0, 7))];
            x = Wrap16(box.X1 + HandleSize / 2);
            y = Wrap16(box.Y1 + HandleSize / 2);
        }
        PickClass();
        editor_.Press(ShiftKey::Left, x, y);
        return Kind::Press;
    }

    void PickClass() {
        const CatalogueEntry& entry = Catalogue[static_cast<std::size_t>(Pick(0, 7))];
        classList_.Name = entry.ClassName;
        classList_.Kind = entry.Class;
    }

    std::mt19937 random_;
    Layout layout_;
    NullCanvas canvas_;
    FakeClassList classList_;
    FakeTextField textField_;
    FakeMessageBoxes messages_;
    FakeClipboard clipboard_;
    Editor editor_{layout_, canvas_, classList_, textField_, messages_};
    ReferenceHistory reference_{layout_};
    long creations_ = 32000;
};

} // namespace

// Undo and Redo among the events: after each, the layout and the selection are those
// that the reference history foretells.
TEST(RandomEditing, KeepsSelectionInTheListCountsEveryCreationAndUndoesAsFullCopies) {
    for (unsigned seed : {1u, 2u}) {
        RandomEditing run(seed);
        for (int step = 0; step < 60000; ++step) {
            ASSERT_NO_FATAL_FAILURE(run.Step(step)) << "seed " << seed;
            ASSERT_NO_FATAL_FAILURE(run.Check(step)) << "seed " << seed;
        }
    }
}
