#include "app/TForm1.h"
#include "qt/canvas/CanvasView.h"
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
    EditMenuForm() {
        form.show();
        QApplication::setActiveWindow(&form);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    }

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
    bool Greyed() const { return !form.Undo1->isEnabled() && !form.Redo1->isEnabled(); }
    bool PaintedAt(int x, int y) {
        return form.Canvas().Raster()->pixel(x, y) != qRgb(255, 255, 255);
    }

    FakeMessageBoxes messages;
    TForm1 form{messages};
};

} // namespace

TEST_F(EditMenuForm, StandsBetweenFileAndTestWithItsShortcuts) {
    const QList<QAction*> bar = form.menuBar()->actions();
    ASSERT_EQ(bar.size(), 4);
    EXPECT_EQ(bar[1]->menu(), form.Edit1);
    EXPECT_EQ(form.Edit1->title(), "&Edit");
    EXPECT_EQ(form.Edit1->actions(), (QList<QAction*>{form.Undo1, form.Redo1}));
    EXPECT_EQ(form.Undo1->text(), "&Undo");
    EXPECT_EQ(form.Redo1->text(), "&Redo");
    EXPECT_EQ(form.Undo1->shortcuts(), QList<QKeySequence>{QKeySequence("Ctrl+Z")});
    EXPECT_EQ(form.Redo1->shortcuts(),
              (QList<QKeySequence>{QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")}));
    EXPECT_TRUE(Greyed());
}

TEST_F(EditMenuForm, EntriesAreGreyedWhileThereIsNothingToUndoOrRedo) {
    QTest::mouseClick(form.Image1, Qt::LeftButton, {}, QPoint(40, 30));
    EXPECT_TRUE(form.Undo1->isEnabled());
    EXPECT_FALSE(form.Redo1->isEnabled());
    form.Undo1->trigger();
    EXPECT_FALSE(form.Undo1->isEnabled());
    EXPECT_TRUE(form.Redo1->isEnabled());
    EXPECT_EQ(Lefts(), std::vector<Int16>{});
    EXPECT_FALSE(PaintedAt(50, 40));
    // The counter goes on: the proposal stays where the creation left it.
    EXPECT_EQ(form.TextProp->text(), "Button1");
    form.Redo1->trigger();
    EXPECT_EQ(Lefts(), std::vector<Int16>{40});
    EXPECT_TRUE(PaintedAt(50, 40));
    EXPECT_TRUE(form.Undo1->isEnabled());
    EXPECT_FALSE(form.Redo1->isEnabled());
    EXPECT_TRUE(messages.warnings.empty() && messages.errors.empty());

    // A resize drag's first change drops what could be redone, while the button is held.
    form.Undo1->trigger();
    form.Redo1->trigger();
    QTest::mouseClick(form.Image1, Qt::LeftButton, {}, QPoint(50, 40));
    form.Undo1->trigger();
    ASSERT_TRUE(form.Redo1->isEnabled());
    QTest::mousePress(form.Image1, Qt::RightButton, {}, QPoint(45, 35));
    QTest::mouseMove(form.Image1, QPoint(60, 50));
    EXPECT_FALSE(form.Redo1->isEnabled());
    QTest::mouseRelease(form.Image1, Qt::RightButton, {}, QPoint(60, 50));
}

TEST_F(EditMenuForm, ShortcutsUndoAndRedoTheLayout) {
    form.ClassList->setFocus();
    QTest::mouseClick(form.Image1, Qt::LeftButton, {}, QPoint(40, 30));
    QTest::mouseClick(form.Image1, Qt::LeftButton, {}, QPoint(50, 40));
    EXPECT_EQ(Lefts(), std::vector<Int16>{50});
    Keys(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Lefts(), std::vector<Int16>{40});
    Keys(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Lefts(), std::vector<Int16>{});
    Keys(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Lefts(), std::vector<Int16>{40});
    Keys(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Lefts(), std::vector<Int16>{50});
    EXPECT_FALSE(form.Redo1->isEnabled());
}

TEST_F(EditMenuForm, TheTextFieldUndoesItsOwnTypingWhileTheMenuActsOnTheLayout) {
    QTest::mouseClick(form.Image1, Qt::LeftButton, {}, QPoint(40, 30));
    form.TextProp->setFocus();
    QTest::keyClicks(form.TextProp, "Typed");
    ASSERT_EQ(form.TextProp->text(), "Button1Typed");
    Keys(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form.TextProp->text(), "Button1");
    EXPECT_EQ(Lefts(), std::vector<Int16>{40});
    form.Undo1->trigger();
    EXPECT_EQ(Lefts(), std::vector<Int16>{});
    EXPECT_EQ(form.TextProp->text(), "Button1");
}

TEST_F(EditMenuForm, UndoInTheMiddleOfAResizeDragEndsIt) {
    QTest::mousePress(form.Image1, Qt::RightButton, {}, QPoint(100, 100));
    QTest::mouseMove(form.Image1, QPoint(110, 110));
    QTest::mouseMove(form.Image1, QPoint(130, 120));
    ASSERT_EQ(form.Model().Widgets[0].Width, 96);
    form.ClassList->setFocus();
    Keys(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form.Model().Widgets[0].Width, 76);
    QTest::mouseMove(form.Image1, QPoint(150, 140));
    QTest::mouseRelease(form.Image1, Qt::RightButton, {}, QPoint(150, 140));
    ASSERT_EQ(form.Model().Widgets.Count(), 1u);
    EXPECT_EQ(form.Model().Widgets[0].Left, 100);
    EXPECT_EQ(form.Model().Widgets[0].Width, 76);
    EXPECT_TRUE(form.Redo1->isEnabled());
}

// The program's proposal is no typing: with nothing of its own to undo or redo, the
// text field lets the keys act on the layout, and takes them again once it has some.
TEST_F(EditMenuForm, TheTextFieldPassesTheKeysOnWhileItHasNothingToUndo) {
    form.TextProp->setFocus();
    QTest::mouseClick(form.Image1, Qt::LeftButton, {}, QPoint(40, 30));
    QTest::mouseClick(form.Image1, Qt::LeftButton, {}, QPoint(50, 40));
    ASSERT_EQ(QApplication::focusWidget(), form.TextProp);
    Keys(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Lefts(), std::vector<Int16>{40});
    Keys(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Lefts(), std::vector<Int16>{50});
    Keys(Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClicks(form.TextProp, "T");
    Keys(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form.TextProp->text(), "Button1");
    EXPECT_EQ(Lefts(), std::vector<Int16>{40});
    // Now the field has typing to redo: the redo key is its own.
    Keys(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(form.TextProp->text(), "Button1T");
    EXPECT_EQ(Lefts(), std::vector<Int16>{40});
    EXPECT_TRUE(form.Redo1->isEnabled());
}
