/*
 * Feeds an editor long runs of random presses, moves, releases, deletions, renames and new
 * layouts, and checks after each event that its state still holds together. Step performs one
 * event and keeps its own count of creations; Check compares that count with the layout's counter
 * and tests the selection and the pen. The seeds are fixed, so a failure can be repeated from the
 * seed and step it reports.
 */
#include "canvas/Editor.h"
#include "support/FakeFields.h"
#include "support/FakeMessageBoxes.h"
#include "support/NullCanvas.h"
#include <gtest/gtest.h>
#include <random>

using namespace vorlentia;

namespace {

constexpr ShiftKey Keys[] = {ShiftKey::Shift, ShiftKey::Alt,    ShiftKey::Ctrl,  ShiftKey::Left,
                             ShiftKey::Right, ShiftKey::Middle, ShiftKey::Double};

// Random events over a layout, with the invariants that must hold after each.
class RandomEditing {
  public:
    // The counter starts near its wrap so that the run passes 32767.
    explicit RandomEditing(unsigned seed) : random_(seed) { layout_.WidgetCounter = 32000; }

    void Step() {
        const std::size_t before = layout_.Widgets.Count();
        const bool press = Event();
        // Counts creations, not widgets: a press that adds nothing is left out, and deletions or a
        // new layout never lower the count.
        if (press && layout_.Widgets.Count() == before + 1)
            ++creations_;
    }

    void Check(int step) const {
        if (layout_.HasSelection) {
            ASSERT_GE(layout_.Widgets.IndexOf(layout_.SelectedWidget), 0) << "step " << step;
        }
        // Since creations_ is not reset by New, this also requires the counter to run on across
        // new layouts.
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

    // Mostly the right button alone, so that resize drags happen often.
    ShiftState Shift() {
        if (Pick(0, 2) == 0)
            return ShiftKey::Right;
        ShiftState shift;
        for (ShiftKey key : Keys)
            if (Pick(0, 3) == 0)
                shift = shift | key;
        return shift;
    }

    // Returns true for a press.
    bool Event() {
        // Out of 100 rolls, 1 starts a new layout, 3 rename, 6 delete, 20 press, 50 move and 20
        // release. Moves and releases may come without a press before them.
        const int roll = Pick(0, 99);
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
            return true;
        } else if (roll < 80) {
            editor_.Move(Shift(), Coordinate(800), Coordinate(400));
        } else {
            editor_.Release(Coordinate(800), Coordinate(400));
        }
        return false;
    }

    void PickClass() {
        const CatalogueEntry& entry = Catalogue[static_cast<std::size_t>(Pick(0, 7))];
        classList_.Name = entry.ClassName;
        classList_.Kind = entry.ControlClass;
    }

    std::mt19937 random_;
    Layout layout_;
    NullCanvas canvas_;
    FakeClassList classList_;
    FakeTextField textField_;
    FakeMessageBoxes messages_;
    // Declared after the objects it is given, so that they are built before it and destroyed after
    // it.
    Editor editor_{layout_, canvas_, classList_, textField_, messages_};
    long creations_ = 32000;
};

} // namespace

TEST(RandomEditing, KeepsSelectionInTheListAndCountsEveryCreation) {
    for (unsigned seed : {1u, 2u}) {
        RandomEditing run(seed);
        for (int step = 0; step < 60000; ++step) {
            run.Step();
            // A fatal assertion only leaves Check itself; this wrapper ends the test at the first
            // broken step.
            ASSERT_NO_FATAL_FAILURE(run.Check(step)) << "seed " << seed;
        }
    }
}
