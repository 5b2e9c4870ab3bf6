// The anchors in the Properties window and on the view.
#include "app/MainWindow.h"
#include "app/ViewSettings.h"
#include "qt/canvas/CanvasView.h"
#include "support/Child.h"
#include "support/FakeMessageBoxes.h"
#include <QAction>
#include <QCheckBox>
#include <QTest>
#include <gtest/gtest.h>

using namespace vorlentia;

namespace {

class AnchorsForm : public ::testing::Test {
  protected:
    AnchorsForm() {
        SaveViewSettings({});
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    QCheckBox* Box(const char* side) {
        return Child<QCheckBox>(form, (std::string("propertyAnchor") + side).c_str());
    }
    QImage Shown() { return canvasView->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    FakeMessageBoxes messages;
    MainWindow form{messages};
    CanvasView* canvasView = Child<CanvasView>(form, "Image1");
};

} // namespace

// Each click on a side's box is one step; the boxes follow the selection, a
// side the selected widgets do not share partly checked, and checked by a click.
TEST_F(AnchorsForm, TheFourBoxesShowAndSetTheSelectedWidgetsAnchors) {
    QTest::mouseClick(canvasView, Qt::LeftButton, {}, QPoint(40, 30));
    QTest::mouseClick(canvasView, Qt::LeftButton, {}, QPoint(40, 100));
    Child<QAction>(form, "propertiesAction")->trigger();
    EXPECT_TRUE(Box("Left")->isChecked());
    EXPECT_TRUE(Box("Top")->isChecked());
    EXPECT_FALSE(Box("Right")->isChecked());
    EXPECT_FALSE(Box("Bottom")->isChecked());

    Box("Right")->click();
    Box("Top")->click();
    EXPECT_EQ(form.Model().Widgets[1].Anchored, (Anchors{true, false, true, false}));
    EXPECT_EQ(form.Model().Widgets[0].Anchored, DefaultAnchors);
    EXPECT_EQ(Child<QAction>(form, "Undo1")->text(), "&Undo Anchors");
    Child<QAction>(form, "Undo1")->trigger();
    EXPECT_EQ(form.Model().Widgets[1].Anchored, (Anchors{true, true, true, false}));
    EXPECT_TRUE(Box("Top")->isChecked());

    Child<QAction>(form, "selectAllAction")->trigger();
    EXPECT_EQ(Box("Right")->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(Box("Left")->checkState(), Qt::Checked);
    Box("Right")->click();
    EXPECT_EQ(form.Model().Widgets[0].Anchored, (Anchors{true, true, true, false}));
    EXPECT_EQ(Box("Right")->checkState(), Qt::Checked);
    Box("Right")->click();
    EXPECT_EQ(Box("Right")->checkState(), Qt::Unchecked);
    EXPECT_EQ(form.Model().Widgets[1].Anchored, DefaultAnchors);
    Box("Right")->click(); // no longer partly checked on the way
    EXPECT_EQ(Box("Right")->checkState(), Qt::Checked);
}

// A tie reaches out from the middle of each anchored side, on the view only;
// a widget anchored left and top is marked as before, with none.
TEST_F(AnchorsForm, ShowSelectionTiesTheAnchoredSides) {
    QTest::mouseClick(canvasView, Qt::LeftButton, {}, QPoint(100, 100)); // 76 x 30
    Child<QAction>(form, "showSelectionAction")->trigger();
    const QImage plain = Shown();
    const QImage raster = *form.Canvas().Raster();
    Child<QAction>(form, "propertiesAction")->trigger();
    Box("Right")->click();
    Box("Bottom")->click();
    const QImage tied = Shown();
    EXPECT_EQ(*form.Canvas().Raster(), raster);
    // The right side's middle handle ends at x 177; its tie runs on to 187.
    EXPECT_EQ(plain.pixel(182, 115), qRgb(255, 255, 255));
    EXPECT_EQ(tied.pixel(182, 115), qRgb(0, 0, 0));
    EXPECT_EQ(tied.pixel(187, 115), qRgb(0, 0, 0));
    EXPECT_EQ(tied.pixel(188, 115), qRgb(255, 255, 255));
    EXPECT_EQ(tied.pixel(138, 137), qRgb(0, 0, 0)); // below the bottom's handle
    // Left and top are tied too, now that the anchors are not theirs alone.
    EXPECT_EQ(plain.pixel(90, 115), qRgb(255, 255, 255));
    EXPECT_EQ(tied.pixel(90, 115), qRgb(0, 0, 0));
    EXPECT_EQ(tied.pixel(138, 92), qRgb(0, 0, 0));
    Box("Right")->click();
    Box("Bottom")->click();
    EXPECT_EQ(Shown(), plain);
}
