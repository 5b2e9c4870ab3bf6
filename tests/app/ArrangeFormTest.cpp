#include "app/MainWindow.h"
#include "app/ViewSettings.h"
#include "qt/canvas/CanvasView.h"
#include "support/Child.h"
#include "support/FakeMessageBoxes.h"
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <array>
#include <gtest/gtest.h>

using namespace vorlentia;

namespace {

constexpr QRgb Ink = qRgb(0, 0, 0);

// Buttons A at 20,20 (28 wide) and Bee at 120,40 (44 wide) made by clicks, with View > Show
// Selection on.
class ArrangeForm : public ::testing::Test {
  protected:
    ArrangeForm() {
        form.show();
        QApplication::setActiveWindow(&form);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        for (const auto& [text, x, y] : {std::tuple{"A", 20, 20}, std::tuple{"Bee", 120, 40}}) {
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
    // The pixels of the area where the view shows other than the raster.
    int Marked(const QRect& area) {
        const QImage shown = Shown();
        const QImage raster = form.Canvas().Raster()->convertToFormat(QImage::Format_RGB32);
        int marked = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                marked += shown.pixel(x, y) != raster.pixel(x, y) ? 1 : 0;
        return marked;
    }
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
    const QRect outlineOfA(20, 20, 28, 30);
    const QRect handleBeyondBee(118, 38, 2, 2);
    EXPECT_EQ(Marked(outlineOfA), 0);
    EXPECT_EQ(Marked(handleBeyondBee), 4);
    Click(25, 25, Qt::ControlModifier);
    EXPECT_GT(Marked(outlineOfA), 20);
    EXPECT_EQ(Marked(handleBeyondBee), 0);
    Action("showSelectionAction")->trigger();
    EXPECT_EQ(Marked(outlineOfA), 0);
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
    auto* height = Child<QSpinBox>(form, "propertyHeight");
    auto* text = Child<QLineEdit>(form, "propertyText");
    EXPECT_EQ(left->text(), "");
    EXPECT_EQ(text->text(), "");
    EXPECT_EQ(height->value(), 30);
    EXPECT_EQ(height->text(), "30");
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

namespace {

QStringList Captions(const QMenu& menu) {
    QStringList captions;
    for (const QAction* action : menu.actions())
        captions << action->text();
    return captions;
}

} // namespace

// The entries are greyed where they would do nothing: align and same size want two
// selected, distribute three, a nudge one; align says to which widget it aligns.
TEST_F(ArrangeForm, ArrangeEntriesAreGreyedUntilEnoughAreSelected) {
    const auto* arrange = Child<QMenu>(form, "arrangeMenu");
    EXPECT_EQ(Captions(*arrange), (QStringList{"Align &Left",
                                               "Align &Right",
                                               "Align &Top",
                                               "Align &Bottom",
                                               "Align Horizontal &Centres",
                                               "Align &Vertical Centres",
                                               "",
                                               "Distribute &Horizontally",
                                               "Distribute Verticall&y",
                                               "",
                                               "Same &Width",
                                               "Same H&eight",
                                               "Same &Size",
                                               "",
                                               "Nudge Left",
                                               "Nudge Right",
                                               "Nudge Up",
                                               "Nudge Down",
                                               "Narrower",
                                               "Wider",
                                               "Shorter",
                                               "Taller"}));
    EXPECT_TRUE(Action("alignLeftAction")->statusTip().endsWith("to the widget selected first"));
    const auto enabled = [&] {
        return std::array{Action("alignLeftAction")->isEnabled(),
                          Action("distributeVerticallyAction")->isEnabled(),
                          Action("nudgeLeftAction")->isEnabled()};
    };
    EXPECT_EQ(enabled(), (std::array{false, false, true}));
    Click(25, 25, Qt::ControlModifier);
    EXPECT_EQ(enabled(), (std::array{true, false, true}));
    textField->setText("C");
    Click(200, 100);
    Action("selectAllAction")->trigger();
    EXPECT_EQ(enabled(), (std::array{true, true, true}));
    Child<QPushButton>(form, "Button2")->click(); // Delete, of all three
    EXPECT_EQ(enabled(), (std::array{false, false, false}));
    EXPECT_FALSE(Action("selectAllAction")->isEnabled());
}

// Each entry is one step over the selection, undone by one Undo.
TEST_F(ArrangeForm, EachEntryIsOneUndoStep) {
    Click(25, 25, Qt::ControlModifier); // Bee first, then A
    const auto boxes = [&] {
        return std::array{Widget(0).Left, Widget(0).Top, Widget(0).Width,
                          Widget(1).Left, Widget(1).Top, Widget(1).Width};
    };
    const std::array<Int16, 6> before{20, 20, 28, 120, 40, 44};
    const std::pair<const char*, std::array<Int16, 6>> entries[] = {
        {"alignTopAction", {20, 40, 28, 120, 40, 44}},
        {"alignRightAction", {136, 20, 28, 120, 40, 44}},
        {"sameWidthAction", {20, 20, 44, 120, 40, 44}},
        {"nudgeDownAction", {20, 21, 28, 120, 41, 44}},
        {"widerAction", {20, 20, 29, 120, 40, 45}},
    };
    ASSERT_EQ(boxes(), before);
    for (const auto& [name, after] : entries) {
        SCOPED_TRACE(name);
        Action(name)->trigger();
        EXPECT_EQ(boxes(), after);
        undoAction->trigger();
        EXPECT_EQ(boxes(), before);
    }
}

// The keys: Alt+arrows move by a pixel, or by the grid size while snapping is on;
// Alt+Shift+arrows resize.
TEST_F(ArrangeForm, NudgeKeysMoveAndResizeByAPixelOrTheGrid) {
    const Build before = Widget(1);
    QTest::keyClick(textField, Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(Widget(1).Left, before.Left + 1);
    QTest::keyClick(textField, Qt::Key_Down, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(Widget(1).Height, before.Height + 1);
    Action("snapToGridAction")->trigger();
    QTest::keyClick(textField, Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(Widget(1).Top, before.Top - 8);
    EXPECT_EQ(textField->cursorPosition(), textField->text().size()); // the field kept nothing
    undoAction->trigger();
    undoAction->trigger();
    undoAction->trigger();
    EXPECT_EQ(Widget(1), before);
}

// With Show Selection on, Ctrl+A in Text/Caption selects its text first and the
// widgets next; with it off, the field keeps the key.
TEST_F(ArrangeForm, CtrlAInTheTextFieldSelectsItsTextThenTheWidgets) {
    textField->setFocus();
    QTest::keyClick(textField, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(textField->selectedText(), textField->text());
    EXPECT_EQ(form.Model().SelectionCount(), 1u);
    QTest::keyClick(textField, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(form.Model().SelectionCount(), 2u);
    Click(25, 25);
    Action("showSelectionAction")->trigger();
    textField->selectAll();
    QTest::keyClick(textField, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(form.Model().SelectionCount(), 1u);
}
