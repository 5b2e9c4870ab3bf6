#include "app/MainWindow.h"
#include "app/ViewSettings.h"
#include "qt/canvas/CanvasView.h"
#include "support/Child.h"
#include "support/FakeMessageBoxes.h"
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

using namespace vorlentia;

namespace {

constexpr QRgb Ink = qRgb(0, 0, 0);
constexpr QRgb Paper = qRgb(255, 255, 255);

// Buttons A at 20,20 and B at 120,40 made by clicks, with View > Show Selection on.
class ArrangeForm : public ::testing::Test {
  protected:
    ArrangeForm() {
        form.show();
        QApplication::setActiveWindow(&form);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        for (const auto& [text, x, y] : {std::tuple{"A", 20, 20}, std::tuple{"B", 120, 40}}) {
            textField->setText(text);
            Click(x, y);
        }
        Action("showSelectionAction")->trigger();
    }

    QAction* Action(const char* name) { return Child<QAction>(form, name); }
    void Click(int x, int y, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(canvasView, Qt::LeftButton, modifiers, QPoint(x, y));
    }
    QImage Shown() { return canvasView->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    const Build& Widget(std::size_t index) const { return form.Model().Widgets[index]; }

    // The options' defaults, before the window reads them.
    struct DefaultViewSettings {
        DefaultViewSettings() { SaveViewSettings({}); }
    } defaults;
    FakeMessageBoxes messages;
    MainWindow form{messages};
    CanvasView* canvasView = Child<CanvasView>(form, "Image1");
    QLineEdit* textField = Child<QLineEdit>(form, "TextProp");
    QAction* undoAction = Child<QAction>(form, "Undo1");
};

int BlackInRow(const QImage& image, int y, int fromX, int toX) {
    int black = 0;
    for (int x = fromX; x <= toX; ++x)
        black += image.pixel(x, y) == Ink ? 1 : 0;
    return black;
}

} // namespace

// Several selected show their outlines and no handles, since handles resize one alone.
TEST_F(ArrangeForm, SeveralSelectedShowTheirOutlinesOnly) {
    const QImage one = Shown();
    EXPECT_EQ(one.pixel(120, 40), Ink); // B's corner handle
    EXPECT_EQ(one.pixel(20, 20), Paper);
    Click(25, 25, Qt::ControlModifier);
    const QImage both = Shown();
    EXPECT_EQ(both.pixel(20, 20), Ink); // A's outline starts at its corner
    EXPECT_EQ(both.pixel(120, 40), Ink);
    EXPECT_EQ(both.pixel(118, 38), Paper); // no handle reaches past B
    Action("showSelectionAction")->trigger();
    EXPECT_EQ(Shown().pixel(20, 20), Paper);
}

// The band shows as a dotted outline while the button is down, and selects at the release.
TEST_F(ArrangeForm, TheBandShowsWhileDrawnAndSelectsAtTheRelease) {
    QTest::mousePress(canvasView, Qt::LeftButton, Qt::ControlModifier, QPoint(300, 10));
    QMouseEvent move(QEvent::MouseMove, QPointF(10, 100), canvasView->mapToGlobal(QPointF(10, 100)),
                     Qt::NoButton, Qt::LeftButton, Qt::ControlModifier);
    QApplication::sendEvent(canvasView, &move);
    EXPECT_GT(BlackInRow(Shown(), 10, 150, 300), 20);
    EXPECT_GT(BlackInRow(Shown(), 100, 150, 300), 20);
    QTest::mouseRelease(canvasView, Qt::LeftButton, Qt::ControlModifier, QPoint(10, 100));
    EXPECT_EQ(form.Model().SelectionCount(), 2u);
    EXPECT_EQ(BlackInRow(Shown(), 10, 150, 300), 0);
    EXPECT_EQ(form.Model().Widgets.Count(), 2u);
}

// Properties shows what the selected widgets share; a field they do not share is
// empty and changes nothing until a value is typed, which goes to all as one step.
TEST_F(ArrangeForm, PropertiesShowWhatTheSelectionSharesAndApplyToAll) {
    Click(25, 25, Qt::ControlModifier);
    Action("propertiesAction")->trigger();
    auto* left = Child<QSpinBox>(form, "propertyLeft");
    auto* width = Child<QSpinBox>(form, "propertyWidth");
    auto* text = Child<QLineEdit>(form, "propertyText");
    EXPECT_EQ(left->text(), "");
    EXPECT_EQ(text->text(), "");
    EXPECT_EQ(width->value(), Widget(0).Width);
    EXPECT_NE(width->text(), "");
    emit left->editingFinished();
    emit text->editingFinished();
    EXPECT_EQ(Widget(0).Left, 20);
    EXPECT_EQ(Widget(0).Text, "A");
    EXPECT_FALSE(undoAction->text().contains("Move"));
    left->setFocus();
    left->selectAll();
    QTest::keyClicks(left, "7");
    emit left->editingFinished();
    EXPECT_EQ(Widget(0).Left, 7);
    EXPECT_EQ(Widget(1).Left, 7);
    EXPECT_EQ(left->text(), "7");
    undoAction->trigger();
    EXPECT_EQ(Widget(0).Left, 20);
    EXPECT_EQ(Widget(1).Left, 120);
}
