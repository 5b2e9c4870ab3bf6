/*
 * Drives a shown main window through canvas clicks, menu actions and key presses, and checks undo
 * and redo of the layout. The fixture builds a fresh window for each test, so the history starts
 * empty and the name counter at 0. Clicks on the canvas create or move widgets and become undo
 * steps; the tests then read the model, the raster, the text field and the state of the two
 * actions. Shortcuts depend on the focused control, so a test sets the focus it needs before it
 * sends keys.
 */
#include "app/MainWindow.h"
#include "qt/canvas/CanvasView.h"
#include "support/Child.h"
#include "support/FakeMessageBoxes.h"
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace vorlentia;

namespace {

// The main window on screen and active, so that its shortcuts act.
class EditMenuForm : public ::testing::Test {
  protected:
    // A fatal ASSERT cannot be used in a constructor, so a window that fails to become active is
    // recorded with EXPECT and the test body still runs.
    EditMenuForm() {
        form.show();
        QApplication::setActiveWindow(&form);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    // Comparing the whole list checks count, order and position in one step: {} is an empty
    // layout, {40} one widget at 40.
    std::vector<Int16> Lefts() const {
        std::vector<Int16> lefts;
        for (const Build& w : form.Model().Widgets.All())
            lefts.push_back(w.Left);
        return lefts;
    }
    // Keys go where the user's keys go: to the control with the focus.
    void Keys(int key, Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
    }
    bool Greyed() const { return !undoAction->isEnabled() && !redoAction->isEnabled(); }
    bool PaintedAt(int x, int y) {
        return form.Canvas().Raster()->pixel(x, y) != qRgb(255, 255, 255);
    }

    // Members are built in this order: the window takes the message boxes, and the pointers below
    // are looked up in the finished window.
    FakeMessageBoxes messages;
    MainWindow form{messages};
    QComboBox* classList = Child<QComboBox>(form, "ClassList");
    QLineEdit* textField = Child<QLineEdit>(form, "TextProp");
    CanvasView* canvasView = Child<CanvasView>(form, "Image1");
    QMenu* editMenu = Child<QMenu>(form, "Edit1");
    QAction* undoAction = Child<QAction>(form, "Undo1");
    QAction* redoAction = Child<QAction>(form, "Redo1");
};

} // namespace

TEST_F(EditMenuForm, StandsBetweenFileAndTestWithItsShortcuts) {
    const QList<QAction*> bar = form.menuBar()->actions();
    ASSERT_EQ(bar.size(), 6);
    EXPECT_EQ(bar[1]->menu(), editMenu);
    EXPECT_EQ(editMenu->title(), "&Edit");
    EXPECT_EQ(editMenu->actions().mid(0, 2), (QList<QAction*>{undoAction, redoAction}));
    EXPECT_EQ(undoAction->text(), "&Undo");
    EXPECT_EQ(redoAction->text(), "&Redo");
    EXPECT_EQ(undoAction->shortcuts(), QList<QKeySequence>{QKeySequence("Ctrl+Z")});
    EXPECT_EQ(redoAction->shortcuts(),
              (QList<QKeySequence>{QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")}));
    EXPECT_TRUE(Greyed());
}

TEST_F(EditMenuForm, EntriesAreGreyedWhileThereIsNothingToUndoOrRedo) {
    QTest::mouseClick(canvasView, Qt::LeftButton, {}, QPoint(40, 30));
    EXPECT_TRUE(undoAction->isEnabled());
    EXPECT_FALSE(redoAction->isEnabled());
    undoAction->trigger();
    EXPECT_FALSE(undoAction->isEnabled());
    EXPECT_TRUE(redoAction->isEnabled());
    EXPECT_EQ(Lefts(), std::vector<Int16>{});
    // (50, 40) lies 10 pixels right of and below the widget's corner at (40, 30), so it shows
    // whether the widget was drawn or erased.
    EXPECT_FALSE(PaintedAt(50, 40));
    // The counter goes on: the proposal stays where the creation left it.
    EXPECT_EQ(textField->text(), "Button1");
    redoAction->trigger();
    EXPECT_EQ(Lefts(), std::vector<Int16>{40});
    EXPECT_TRUE(PaintedAt(50, 40));
    EXPECT_TRUE(undoAction->isEnabled());
    EXPECT_FALSE(redoAction->isEnabled());
    EXPECT_TRUE(messages.warnings.empty() && messages.errors.empty());

    // A resize drag's first change drops what could be redone, while the button is held.
    undoAction->trigger();
    redoAction->trigger();
    QTest::mouseClick(canvasView, Qt::LeftButton, {}, QPoint(50, 40));
    undoAction->trigger();
    ASSERT_TRUE(redoAction->isEnabled());
    // The undone move left the widget at (40, 30), so the press lands on it. The check stands
    // before the release because the redo step must be gone during the drag, not just after it.
    QTest::mousePress(canvasView, Qt::RightButton, {}, QPoint(45, 35));
    QTest::mouseMove(canvasView, QPoint(60, 50));
    EXPECT_FALSE(redoAction->isEnabled());
    QTest::mouseRelease(canvasView, Qt::RightButton, {}, QPoint(60, 50));
}

TEST_F(EditMenuForm, ShortcutsUndoAndRedoTheLayout) {
    // With the focus in the text field, Ctrl+Z could undo typing instead.
    classList->setFocus();
    QTest::mouseClick(canvasView, Qt::LeftButton, {}, QPoint(40, 30));
    // The point lies in the first widget, so the click moves it to 50 and creates none. The keys
    // below then walk 50, 40, empty, 40, 50, with each redo shortcut used once.
    QTest::mouseClick(canvasView, Qt::LeftButton, {}, QPoint(50, 40));
    EXPECT_EQ(Lefts(), std::vector<Int16>{50});
    Keys(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Lefts(), std::vector<Int16>{40});
    Keys(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Lefts(), std::vector<Int16>{});
    Keys(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Lefts(), std::vector<Int16>{40});
    Keys(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Lefts(), std::vector<Int16>{50});
    EXPECT_FALSE(redoAction->isEnabled());
}

TEST_F(EditMenuForm, TheTextFieldUndoesItsOwnTypingWhileTheMenuActsOnTheLayout) {
    QTest::mouseClick(canvasView, Qt::LeftButton, {}, QPoint(40, 30));
    textField->setFocus();
    QTest::keyClicks(textField, "Typed");
    ASSERT_EQ(textField->text(), "Button1Typed");
    // One undo takes back all five typed letters, because a line edit joins a run of typing into
    // one step.
    Keys(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(textField->text(), "Button1");
    EXPECT_EQ(Lefts(), std::vector<Int16>{40});
    undoAction->trigger();
    EXPECT_EQ(Lefts(), std::vector<Int16>{});
    EXPECT_EQ(textField->text(), "Button1");
}

TEST_F(EditMenuForm, UndoInTheMiddleOfAResizeDragEndsIt) {
    QTest::mousePress(canvasView, Qt::RightButton, {}, QPoint(100, 100));
    QTest::mouseMove(canvasView, QPoint(110, 110));
    QTest::mouseMove(canvasView, QPoint(130, 120));
    ASSERT_EQ(form.Model().Widgets[0].Width, 96);
    classList->setFocus();
    Keys(Qt::Key_Z, Qt::ControlModifier);
    // The undo takes back 20, the distance from 110 to 130, but keeps the widget: creating it is a
    // step of its own.
    EXPECT_EQ(form.Model().Widgets[0].Width, 76);
    // The button still counts as held, yet the drag is over: these moves must not resize, and a
    // new change would also drop the redo step checked at the end.
    QTest::mouseMove(canvasView, QPoint(150, 140));
    QTest::mouseRelease(canvasView, Qt::RightButton, {}, QPoint(150, 140));
    ASSERT_EQ(form.Model().Widgets.Count(), 1u);
    EXPECT_EQ(form.Model().Widgets[0].Left, 100);
    EXPECT_EQ(form.Model().Widgets[0].Width, 76);
    EXPECT_TRUE(redoAction->isEnabled());
}

// The program's proposal is no typing: with nothing of its own to undo or redo, the
// text field lets the keys act on the layout, and takes them again once it has some.
TEST_F(EditMenuForm, TheTextFieldPassesTheKeysOnWhileItHasNothingToUndo) {
    textField->setFocus();
    QTest::mouseClick(canvasView, Qt::LeftButton, {}, QPoint(40, 30));
    QTest::mouseClick(canvasView, Qt::LeftButton, {}, QPoint(50, 40));
    ASSERT_EQ(QApplication::focusWidget(), textField);
    Keys(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Lefts(), std::vector<Int16>{40});
    Keys(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Lefts(), std::vector<Int16>{50});
    // Back to 40 with one layout step left to redo, which the field's own undo and redo below must
    // leave in place.
    Keys(Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClicks(textField, "T");
    Keys(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(textField->text(), "Button1");
    EXPECT_EQ(Lefts(), std::vector<Int16>{40});
    // Now the field has typing to redo: the redo key is its own.
    Keys(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(textField->text(), "Button1T");
    EXPECT_EQ(Lefts(), std::vector<Int16>{40});
    EXPECT_TRUE(redoAction->isEnabled());
}
