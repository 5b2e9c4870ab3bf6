/*
 * Drives the main window with synthetic mouse events and checks three things after each gesture:
 * the boxes in the model, the pixels on the raster, and the messages raised. The fixture shows a
 * window wired to fake message boxes, which record texts and give a preset answer, so no test
 * using it waits for a user. Clicks go in through the canvas view and the results are read back
 * from the form's model and canvas. The last test stands apart, using real message boxes that a
 * helper answers.
 */
#include "app/MainWindow.h"
#include "qt/canvas/CanvasView.h"
#include "support/Child.h"
#include "support/FakeMessageBoxes.h"
#include "support/NextModal.h"
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace vorlentia;

namespace {

struct Box {
    Int16 left, top, width, height;
    bool operator==(const Box&) const = default;
};

// The main window on screen, its bitmaps loaded from the working directory.
class CanvasEditingForm : public ::testing::Test {
  protected:
    CanvasEditingForm() {
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    std::vector<Box> Widgets() const {
        std::vector<Box> boxes;
        for (const Build& w : form.Model().Widgets.All())
            boxes.push_back({w.Left, w.Top, w.Width, w.Height});
        return boxes;
    }
    // Needs a selection: the pointer is dereferenced unchecked, so assert HasSelection() first.
    const Build& Selected() const { return *form.Model().SelectedWidget; }
    // Pixels of the canvas inside the rectangle that are not white.
    int Painted(const QRect& area) {
        // Reads the raster itself, not a grab of the view, so marks that only the view draws do
        // not count. The area has to lie inside the raster.
        const QImage* raster = form.Canvas().Raster();
        int painted = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                painted += raster->pixel(x, y) != qRgb(255, 255, 255);
        return painted;
    }

    // Order matters from here on: the window is given messages, and the pointers below are looked
    // up in the window, so each must be declared after what it uses.
    FakeMessageBoxes messages;
    MainWindow form{messages};
    QLineEdit* textField = Child<QLineEdit>(form, "TextProp");
    QPushButton* deleteButton = Child<QPushButton>(form, "Button2");
    QPushButton* renameButton = Child<QPushButton>(form, "Button1");
    CanvasView* canvasView = Child<CanvasView>(form, "Image1");
    QAction* newAction = Child<QAction>(form, "New1");
    QAction* refreshAction = Child<QAction>(form, "Refresh1");
};

} // namespace

TEST_F(CanvasEditingForm, ClickOnEmptyCanvasCreatesPaintsAndSelects) {
    QTest::mouseClick(canvasView, Qt::LeftButton, {}, QPoint(40, 30));
    EXPECT_EQ(Widgets(), (std::vector<Box>{{40, 30, 76, 30}}));
    ASSERT_TRUE(form.Model().HasSelection());
    EXPECT_EQ(Selected().Text, "Button0");
    EXPECT_EQ(Selected().WidgetClass, ClassId::Button);
    // The field already offers the name for the next widget, one ahead of the Button0 just made.
    EXPECT_EQ(textField->text(), "Button1");
    // The box has 76 x 30 = 2280 pixels and a one-pixel outline only 208, so more than 1000 means
    // its face is painted too.
    EXPECT_GT(Painted(QRect(40, 30, 76, 30)), 1000);
    EXPECT_TRUE(messages.warnings.empty());
    EXPECT_TRUE(messages.errors.empty());
}

TEST_F(CanvasEditingForm, ClickOnAWidgetMovesItsCornerToTheClickPoint) {
    QTest::mouseClick(canvasView, Qt::LeftButton, {}, QPoint(40, 30));
    QTest::mouseClick(canvasView, Qt::LeftButton, {}, QPoint(60, 45));
    EXPECT_EQ(Widgets(), (std::vector<Box>{{60, 45, 76, 30}}));
    // The strip from 40,30 to 59,44 belonged to the old box and lies outside the new one, so
    // anything left there was not erased.
    EXPECT_EQ(Painted(QRect(40, 30, 20, 15)), 0);
}

TEST_F(CanvasEditingForm, LeftDragEndsWhereTheButtonIsReleasedEvenOffTheCanvas) {
    QTest::mouseClick(canvasView, Qt::LeftButton, {}, QPoint(40, 30));
    QTest::mousePress(canvasView, Qt::LeftButton, {}, QPoint(50, 40));
    QTest::mouseMove(canvasView, QPoint(5, 5));
    QTest::mouseRelease(canvasView, Qt::LeftButton, {}, QPoint(-20, -30));
    // The release point decides, not the last move at 5,5, and negative coordinates are kept
    // rather than clamped to the canvas.
    EXPECT_EQ(Widgets(), (std::vector<Box>{{-20, -30, 76, 30}}));
}

TEST_F(CanvasEditingForm, DoubleClickOnEmptyCanvasMakesTwoWidgets) {
    // As a real double click: press, release, double-click press, release.
    QTest::mouseClick(canvasView, Qt::LeftButton, {}, QPoint(50, 60));
    QTest::mouseDClick(canvasView, Qt::LeftButton, {}, QPoint(50, 60));
    QTest::mouseRelease(canvasView, Qt::LeftButton, {}, QPoint(50, 60));
    // A second plain click here would land on the first widget and leave just one; the
    // double-click press adds another at the same point.
    EXPECT_EQ(Widgets(), (std::vector<Box>{{50, 60, 76, 30}, {50, 60, 76, 30}}));
    EXPECT_EQ(textField->text(), "Button2");
}

TEST_F(CanvasEditingForm, RightDragResizesByThePointersTravel) {
    QTest::mousePress(canvasView, Qt::RightButton, {}, QPoint(100, 100));
    QTest::mouseMove(canvasView, QPoint(110, 110));
    QTest::mouseMove(canvasView, QPoint(130, 120));
    QTest::mouseRelease(canvasView, Qt::RightButton, {}, QPoint(130, 120));
    // Travel counts from the first move, not from the press: 110,110 to 130,120 adds 20 and 10 to
    // 76 x 30, giving 96 x 40. Counted from 100,100 it would be 106 x 50.
    EXPECT_EQ(Widgets(), (std::vector<Box>{{100, 100, 96, 40}}));
    // This patch starts at 180,130, beyond the unresized box, which ends at 175,129, so paint here
    // shows the larger size was drawn.
    EXPECT_GT(Painted(QRect(180, 130, 15, 9)), 50);
}

TEST_F(CanvasEditingForm, RightPressWithShiftStartsNoResize) {
    QTest::mousePress(canvasView, Qt::RightButton, Qt::ShiftModifier, QPoint(100, 100));
    QTest::mouseMove(canvasView, QPoint(130, 120));
    QTest::mouseRelease(canvasView, Qt::RightButton, Qt::ShiftModifier, QPoint(130, 120));
    // The size stays 76 x 30 and the corner goes to the release point, where a resize would have
    // kept the corner and changed the size.
    EXPECT_EQ(Widgets(), (std::vector<Box>{{130, 120, 76, 30}}));
}

TEST_F(CanvasEditingForm, RightDoubleClickStartsNoResize) {
    QTest::mouseClick(canvasView, Qt::RightButton, {}, QPoint(100, 100));
    // As a real double click on the new widget: its second press starts no resize,
    // so the release moves the corner.
    QTest::mouseClick(canvasView, Qt::RightButton, {}, QPoint(110, 110));
    QTest::mouseDClick(canvasView, Qt::RightButton, {}, QPoint(110, 110));
    QTest::mouseMove(canvasView, QPoint(120, 115));
    QTest::mouseMove(canvasView, QPoint(130, 120));
    QTest::mouseRelease(canvasView, Qt::RightButton, {}, QPoint(130, 120));
    EXPECT_EQ(Widgets(), (std::vector<Box>{{130, 120, 76, 30}}));
}

TEST_F(CanvasEditingForm, ChangeNameAndDeleteActOnTheSelection) {
    QTest::mouseClick(canvasView, Qt::LeftButton, {}, QPoint(40, 30));
    QTest::mouseClick(canvasView, Qt::LeftButton, {}, QPoint(300, 200));
    // 50,40 is inside the first widget, so this selects it again and also moves its corner there,
    // which is why the check after Delete looks at 50,40.
    QTest::mouseClick(canvasView, Qt::LeftButton, {}, QPoint(50, 40));
    textField->setText("Renamed");
    QTest::mouseClick(renameButton, Qt::LeftButton);
    EXPECT_EQ(form.Model().Widgets[0].Text, "Renamed");
    EXPECT_EQ(form.Model().Widgets[1].Text, "Button1");

    QTest::mouseClick(deleteButton, Qt::LeftButton);
    EXPECT_EQ(Widgets(), (std::vector<Box>{{300, 200, 76, 30}}));
    // Delete leaves nothing selected; the selection does not pass to the remaining widget.
    EXPECT_FALSE(form.Model().HasSelection());
    EXPECT_EQ(Painted(QRect(50, 40, 76, 30)), 0);
    EXPECT_TRUE(messages.warnings.empty());
    EXPECT_TRUE(messages.errors.empty());
}

TEST_F(CanvasEditingForm, WithoutSelectionChangeNameAndDeleteSayNothingSelected) {
    QTest::mouseClick(renameButton, Qt::LeftButton);
    QTest::mouseClick(deleteButton, Qt::LeftButton);
    EXPECT_EQ(messages.warnings,
              (std::vector<std::string>{"nothing selected", "nothing selected"}));
}

TEST_F(CanvasEditingForm, NewAnsweredNoBlanksTheCanvasAndRefreshBringsWidgetsBack) {
    QTest::mouseClick(canvasView, Qt::LeftButton, {}, QPoint(40, 30));
    messages.answer = false;
    newAction->trigger();
    EXPECT_EQ(messages.confirmations, std::vector<std::string>{"Are you sure"});
    // Answering No still blanks the raster, but the model keeps its widget, which is what Refresh
    // paints from below.
    EXPECT_EQ(Widgets().size(), 1u);
    EXPECT_EQ(Painted(QRect(40, 30, 76, 30)), 0);
    // Blank does not mean white everywhere: all 800 pixels of the top row are painted.
    EXPECT_EQ(Painted(QRect(0, 0, 800, 1)), 800);
    refreshAction->trigger();
    EXPECT_GT(Painted(QRect(40, 30, 76, 30)), 1000);

    messages.answer = true;
    newAction->trigger();
    EXPECT_EQ(Widgets().size(), 0u);
    EXPECT_FALSE(form.Model().HasSelection());
}

// The real message boxes, closed by a timer once they are up.
TEST(CanvasEditingFormBoxes, ShowTheirTextsAndButtons) {
    QtMessageBoxes messages;
    MainWindow form(messages);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    std::vector<std::string> seen;
    // The returned object has to exist before the box opens, since the click or trigger does not
    // return until the box is closed; hence the scope around each use. The button is captured by
    // value because the handler runs after this call has ended, while seen outlives both.
    const auto answer = [&seen](const QString& button) {
        return AnswerNextModal([&seen, button](QWidget& modal) {
            auto* box = qobject_cast<QMessageBox*>(&modal);
            ASSERT_NE(box, nullptr);
            std::string line = box->windowTitle().toStdString() + ": " + box->text().toStdString();
            for (QAbstractButton* b : box->buttons())
                line += " [" + b->text().toStdString() + "]";
            // Recorded before the button is pressed, as pressing it closes the box.
            seen.push_back(line);
            PressButton(*box, button);
        });
    };
    {
        const auto ok = answer("&OK");
        QTest::mouseClick(Child<QPushButton>(form, "Button2"), Qt::LeftButton);
    }
    {
        const auto no = answer("&No");
        Child<QAction>(form, "New1")->trigger();
    }
    // Stops here if a box did not appear, since the lines below index both entries.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], "Warning: nothing selected [&OK]");
    // The first 22 characters are title, text and the space before the buttons; each button is
    // then searched for separately, so their order does not matter.
    EXPECT_EQ(seen[1].substr(0, 22), "Warning: Are you sure ");
    EXPECT_NE(seen[1].find("[&Yes]"), std::string::npos);
    EXPECT_NE(seen[1].find("[&No]"), std::string::npos);
}
