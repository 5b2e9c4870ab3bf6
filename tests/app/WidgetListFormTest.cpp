/*
 * Drives a real main window with clicks and actions and checks the list window that shows its
 * widgets. The fixture saves empty view settings, shows the form, places three buttons and opens
 * the list, so a test starts with the last one, C, selected. The tests then change the selection,
 * the order or the undo history on one side and read the result on the other.
 */
#include "app/MainWindow.h"
#include "app/ViewSettings.h"
#include "qt/canvas/CanvasView.h"
#include "support/Child.h"
#include "support/FakeMessageBoxes.h"
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace vorlentia;

namespace {

// Three buttons A, B and C made by clicks, with View > Widgets open.
class WidgetListForm : public ::testing::Test {
  protected:
    WidgetListForm() {
        SaveViewSettings({});
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
        for (const auto& [text, x] :
             {std::pair{"A", 10}, std::pair{"B", 80}, std::pair{"C", 150}}) {
            Child<QLineEdit>(form, "TextProp")->setText(text);
            // A click on a widget already there selects it instead of placing one, so the x
            // positions must keep the three buttons apart.
            QTest::mouseClick(Child<CanvasView>(form, "Image1"), Qt::LeftButton, {}, QPoint(x, 20));
        }
        Action("widgetsAction")->trigger();
    }

    QAction* Action(const char* name) { return Child<QAction>(form, name); }
    QStringList Rows() const {
        QStringList rows;
        for (int row = 0; row < list->model()->rowCount(); ++row)
            rows << list->model()->index(row, 0).data().toString();
        return rows;
    }
    int CurrentRow() const { return list->currentIndex().row(); }
    void Choose(int row) {
        // visualRect gives viewport coordinates, which is why the click goes to the viewport and
        // not to the list itself.
        const QRect place = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
    }

    // The order of these members matters: the form takes the message boxes, and the list is looked
    // up in the finished form.
    FakeMessageBoxes messages;
    MainWindow form{messages};
    QListView* list = Child<QListView>(form, "widgetList");
};

} // namespace

TEST_F(WidgetListForm, ListsTheWidgetsInOrderAndFollowsSelectionAndUndo) {
    QWidget* window = Child<QWidget>(form, "widgetListWindow");
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Widgets");
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::Tool));
    // Level with the main window's top; the side is the placement test's.
    EXPECT_EQ(window->y(), form.frameGeometry().top());
    EXPECT_EQ(Rows(), (QStringList{"Button  A", "Button  B", "Button  C"}));
    EXPECT_EQ(CurrentRow(), 2);
    // The rows are read again after a change only, not for a new selection.
    const QSignalSpy resets(list->model(), &QAbstractItemModel::dataChanged);
    Action("Refresh1")->trigger();
    Choose(1);
    EXPECT_EQ(resets.count(), 0);
    // A click selects and moves, which is a change.
    QTest::mouseClick(Child<CanvasView>(form, "Image1"), Qt::LeftButton, {}, QPoint(12, 22));
    EXPECT_EQ(CurrentRow(), 0);
    EXPECT_EQ(resets.count(), 1);
    // The first undo takes back the move made by the click, the second the placing of C. Each
    // signals once, so the count goes from 1 to 3.
    Action("Undo1")->trigger();
    Action("Undo1")->trigger();
    EXPECT_EQ(resets.count(), 3);
    EXPECT_EQ(Rows(), (QStringList{"Button  A", "Button  B"}));
}

TEST_F(WidgetListForm, ChoosingARowSelectsWithoutMoving) {
    // Taken before the choice, so that the same text afterwards shows that no undo step was added.
    const std::string undoText = Action("Undo1")->text().toStdString();
    Choose(0);
    const Layout& layout = form.Model();
    ASSERT_EQ(layout.SelectedWidget, &layout.Widgets[0]);
    EXPECT_EQ(layout.Widgets[0].Left, 10);
    EXPECT_EQ(layout.Widgets[0].Top, 20);
    EXPECT_EQ(Action("Undo1")->text().toStdString(), undoText);
    EXPECT_EQ(CurrentRow(), 0);
}

TEST_F(WidgetListForm, BringToFrontReordersTheRowsAndUndoPutsThemBack) {
    Choose(0);
    Action("bringToFrontAction")->trigger();
    EXPECT_EQ(Rows(), (QStringList{"Button  B", "Button  C", "Button  A"}));
    // The current row follows the widget, not the row number: A goes from row 0 to the last row
    // and stays selected.
    EXPECT_EQ(CurrentRow(), 2);
    EXPECT_EQ(Action("Undo1")->text(), "&Undo Bring to Front");
    Action("Undo1")->trigger();
    EXPECT_EQ(Rows(), (QStringList{"Button  A", "Button  B", "Button  C"}));
    EXPECT_EQ(CurrentRow(), 0);
}
