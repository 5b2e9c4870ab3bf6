/*
 * Drives the main window's Test action end to end and inspects the real Qt widgets it opens. A
 * test fills the layout model through Add, calls Test to trigger the action, then reads the new
 * window through Controls and Describe, which turn it into lines of text that can be compared
 * whole. Controls come back in creation order, so indexes into them follow the order of the
 * model's widgets, with one entry per item for check box and radio button lists. Heights of those
 * lists are given in multiples of h, the canvas's own line height. Closed previews are freed by
 * posted events, so a test that looks for their deletion has to call FreeClosed after close.
 */
#include "app/MainWindow.h"
#include "generator/Identifiers.h"
#include "model/Build.h"
#include "preview/TestFormControls.h"
#include "qt/QtControlFactory.h"
#include "support/Child.h"
#include "support/DialogKeys.h"
#include "support/FakeMessageBoxes.h"
#include "support/TestWidgets.h"
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using namespace vorlentia;

namespace {

using Lines = std::vector<std::string>;

// Check boxes and radio buttons take clicks on their indicator and caption only.
const QPoint OnIndicator(6, 8);

// Tells the controls apart by casting. The button case covers push buttons, check boxes and radio
// buttons alike, and a plain QFrame matches none of the casts and gives the empty string at the
// end.
std::string TextOf(const QWidget& control) {
    if (auto* button = qobject_cast<const QAbstractButton*>(&control))
        return button->text().toStdString();
    if (auto* label = qobject_cast<const QLabel*>(&control))
        return label->text().toStdString();
    if (auto* edit = qobject_cast<const QLineEdit*>(&control))
        return edit->text().toStdString();
    if (auto* memo = qobject_cast<const QPlainTextEdit*>(&control))
        return memo->toPlainText().toStdString();
    // A list box has no caption, so its item count stands in for one: a layout text that had
    // wrongly become an item would show as "1 items".
    if (auto* list = qobject_cast<const QListWidget*>(&control))
        return std::to_string(list->count()) + " items";
    return "";
}

// A model record, for comparing the layout before and after.
auto Fields(const Build& w) {
    // The tuple holds copies, so one taken before a test acts still has the old values when the
    // model's record is compared with it afterwards.
    return std::tuple(w.Left, w.Top, w.Height, w.Width, w.Text, w.WidgetClass, w.WidgetClass);
}

// Gives every test a shown main window with its own model, and message boxes that record errors
// instead of showing them. A fatal failure in SetUp skips the test body, so the tests may count on
// h being positive.
class PreviewWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        form = std::make_unique<MainWindow>(messages);
        form->show();
        // Lets the window finish showing and laying out before the canvas is measured and a test
        // reads the creation area's size.
        QCoreApplication::processEvents();
        h = form->Canvas().TextHeight("azer");
        ASSERT_GT(h, 0);
    }
    // Nothing here may end in an error report.
    void TearDown() override { EXPECT_TRUE(messages.errors.empty()); }

    // Returns the record inside the model, not a copy, so a caller can go on to set its anchors or
    // change it after a preview has opened.
    Build& Add(std::string_view className, Int16 left, Int16 top, Int16 width, Int16 height,
               std::string_view text) {
        return AddWidget(form->Model().Widgets,
                         TestWidget(className, left, top, width, height, text));
    }

    // Previews are windows of their own but still children of the main window, found here by
    // object name. They come in creation order, so the newest is last.
    QList<QWidget*> Previews() const {
        return form->findChildren<QWidget*>(QStringLiteral("TestForm"), Qt::FindDirectChildrenOnly);
    }

    // Chooses Test and returns the preview it opened.
    QWidget* Test() {
        // Earlier previews may still be open, so the count is compared with the one before the
        // action rather than with 1.
        const auto before = Previews().size();
        Child<QAction>(*form, "Test1")->trigger();
        QCoreApplication::processEvents();
        const QList<QWidget*> after = Previews();
        EXPECT_EQ(after.size(), before + 1);
        return after.back();
    }

    // Runs the deletions that closing posted, as the event loop does.
    static void FreeClosed() {
        QCoreApplication::processEvents();
        // processEvents does not run deletions posted by deleteLater from this level, so they are
        // asked for by type. Without this line a closed preview would still exist when a test
        // looks for it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Needs a preview that holds a scroll area, because the search result is dereferenced at once.
    static QScrollArea& Scrolling(QWidget* preview) { return *preview->findChild<QScrollArea*>(); }

    // The controls in the order they were made.
    static QList<QWidget*> Controls(QWidget* preview) {
        // Direct children leave out the inner parts of a control, such as the viewport of a memo
        // or list box, which would otherwise shift the indexes.
        return Scrolling(preview).widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    }

    // Kind, place in the preview's client area, size and text of each control.
    static Lines Describe(QWidget* preview) {
        Lines lines;
        for (QWidget* control : Controls(preview)) {
            // Mapped to the preview itself and not to the scrolled widget, so a margin or frame
            // around the scroll area would show up as an offset in the line.
            const QPoint at = control->mapTo(preview, QPoint(0, 0));
            lines.push_back(std::string(control->metaObject()->className()) + " (" +
                            std::to_string(at.x()) + ", " + std::to_string(at.y()) + ") " +
                            std::to_string(control->width()) + " x " +
                            std::to_string(control->height()) + " \"" + TextOf(*control) + "\"");
        }
        return lines;
    }

    // The line Describe should give for one item of a list. The size is fixed by kind, whatever
    // width and height the layout's widget has: Item("QCheckBox", 20, 114, "Opt0") gives QCheckBox
    // (20, 114) 97 x 17 "Opt0".
    std::string Item(const char* kind, int left, int top, const std::string& text) const {
        const char* size = std::string_view(kind) == "QCheckBox" ? "97 x 17" : "113 x 17";
        return std::string(kind) + " (" + std::to_string(left) + ", " + std::to_string(top) + ") " +
               size + " \"" + text + "\"";
    }

    // Declared before form because members are destroyed in reverse order: the window goes first,
    // while the message boxes it was given still exist.
    FakeMessageBoxes messages;
    std::unique_ptr<MainWindow> form;
    Int16 h = 0;
};

// The frame geometry is compared, so the outer size, title bar and borders included, has to match
// the creation area. Being non-modal is what lets several previews stay open beside the main
// window.
TEST_F(PreviewWindow, EmptyLayoutOpensAnEmptyShownWindowOfTheLayoutAreasOuterSize) {
    QWidget* preview = Test();
    EXPECT_TRUE(preview->isWindow());
    EXPECT_TRUE(preview->isVisible());
    EXPECT_FALSE(preview->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(preview->frameGeometry().size(), Child<QFrame>(*form, "CreationArea")->size());
    EXPECT_EQ(preview->frameGeometry().topLeft(), QPoint(0, 0));
    EXPECT_TRUE(preview->windowTitle().isEmpty());
    EXPECT_TRUE(Controls(preview).isEmpty());
}

// The list box and the drawing area are given texts too, but the expected lines show none of them:
// the list stays at 0 items and the frame's text is empty.
TEST_F(PreviewWindow, EveryClassBecomesItsControlAtTheWidgetsPlace) {
    Add("Button", 40, 30, 76, 30, "Button1");
    Add("Drawing Area", 130, 10, 50, 40, "Area");
    Add("Edit", 10, 80, 90, 20, "Typed");
    Add("EditMultiLine", 110, 80, 100, 50, "Lines");
    Add("Label", 220, 10, 60, 20, "<b>Caption</b>");
    Add("ListBox", 220, 40, 80, 60, "List");
    QWidget* preview = Test();
    EXPECT_EQ(Describe(preview), (Lines{
                                     "QPushButton (40, 30) 76 x 30 \"Button1\"",
                                     "QFrame (130, 10) 50 x 40 \"\"",
                                     "QLineEdit (10, 80) 90 x 20 \"Typed\"",
                                     "QPlainTextEdit (110, 80) 100 x 50 \"Lines\"",
                                     "QLabel (220, 10) 60 x 20 \"<b>Caption</b>\"",
                                     "QListWidget (220, 40) 80 x 60 \"0 items\"",
                                 }));
    // Index 4 is the label, the fifth widget added. Its text alone proves little, since QLabel
    // returns the markup as it was set even when it draws it bold, so the format is checked as
    // well.
    auto* label = qobject_cast<QLabel*>(Controls(preview)[4]);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
}

// The item count is the height divided by h, rounded down, and the first item stands one line
// below the widget's top. With h = 14 the check box list is 35 high, which gives two items, at 114
// and 128. The last item has the bare caption and the one before it the caption with its index,
// "Opt0".
TEST_F(PreviewWindow, ItemListsGetOneControlPerItemOneLineApartInTheCanvasFont) {
    // The preview's font must not space the items: make the application's font huge.
    const QFont applicationFont = QApplication::font();
    QFont huge = applicationFont;
    huge.setPixelSize(60);
    QApplication::setFont(huge);

    Add("CheckBox", 20, 100, 50, Int16(2 * h + h / 2), "Opt");
    Add("RadioButton", 200, 10, 50, Int16(2 * h), "R");
    QWidget* preview = Test();
    // The application's font is shared by all tests of the process, so it is put back as soon as
    // the preview has been built.
    QApplication::setFont(applicationFont);
    EXPECT_EQ(Describe(preview), (Lines{
                                     Item("QCheckBox", 20, 100 + h, "Opt0"),
                                     Item("QCheckBox", 20, 100 + 2 * h, "Opt"),
                                     Item("QRadioButton", 200, 10 + h, "R0"),
                                     Item("QRadioButton", 200, 10 + 2 * h, "R"),
                                 }));
}

// Heights of h - 1, 0 and -20 all hold no whole line, so these lists make no control. The label
// after them would get a wrong text if controls and widgets were paired by position alone.
TEST_F(PreviewWindow, TooSmallItemListGetsNoControlAndItsNeighboursKeepTheirTexts) {
    Add("Button", 10, 10, 76, 30, "Before");
    Add("CheckBox", 10, 50, 50, Int16(h - 1), "Small");
    Add("RadioButton", 10, 70, 50, 0, "Flat");
    Add("CheckBox", 10, 90, 50, -20, "Negative");
    Add("Label", 10, 120, 60, 20, "After");
    EXPECT_EQ(Describe(Test()), (Lines{
                                    "QPushButton (10, 10) 76 x 30 \"Before\"",
                                    "QLabel (10, 120) 60 x 20 \"After\"",
                                }));
}

// The place and the text are kept, and a negative width or height ends up as 0: -7 x 0 is shown as
// 0 x 0.
TEST_F(PreviewWindow, ZeroAndNegativeSizesGiveAnEmptyControl) {
    Add("Edit", 10, 10, -7, 0, "E");
    Add("Button", 30, 40, 0, -30, "B");
    EXPECT_EQ(Describe(Test()), (Lines{
                                    "QLineEdit (10, 10) 0 x 0 \"E\"",
                                    "QPushButton (30, 40) 0 x 0 \"B\"",
                                }));
}

TEST_F(PreviewWindow, AllRadioButtonsOfOnePreviewFormOneExclusiveGroup) {
    Add("RadioButton", 10, 10, 50, Int16(2 * h), "A");
    Add("CheckBox", 150, 10, 50, Int16(2 * h), "C");
    Add("RadioButton", 10, 100, 50, Int16(2 * h), "B");
    QWidget* preview = Test();
    const QList<QRadioButton*> radios = preview->findChildren<QRadioButton*>();
    // Two lists of height 2h give two buttons each. The group has to span both lists, which the
    // loop shows by clicking all four in turn and checking that the other three are off.
    ASSERT_EQ(radios.size(), 4);
    for (QRadioButton* chosen : radios) {
        QTest::mouseClick(chosen, Qt::LeftButton, {}, OnIndicator);
        for (QRadioButton* radio : radios)
            EXPECT_EQ(radio->isChecked(), radio == chosen) << radio->text().toStdString();
    }
    const QList<QCheckBox*> boxes = preview->findChildren<QCheckBox*>();
    ASSERT_EQ(boxes.size(), 2);
    for (QCheckBox* box : boxes)
        QTest::mouseClick(box, Qt::LeftButton, {}, OnIndicator);
    EXPECT_TRUE(boxes[0]->isChecked());
    EXPECT_TRUE(boxes[1]->isChecked());
    // The loop above ended on the last radio button. It must still be chosen after the check boxes
    // were clicked, so they are not part of its group.
    EXPECT_TRUE(radios.back()->isChecked());
}

// Tab visits the sensitive controls in list order; Return, Escape and Alt with a
// mnemonic click the buttons they belong to, and an insensitive one clicks nothing.
TEST_F(PreviewWindow, KeysVisitAndClickAsTheLayoutSays) {
    // All the layouts run through the same main window, so the model is emptied first and the
    // preview closed and freed at the end of each round.
    for (const WidgetList& layout : KeyLayouts()) {
        form->Model().Widgets.Clear();
        for (const Build& widget : layout.All())
            AddWidget(form->Model().Widgets, widget);
        const WidgetList& widgets = form->Model().Widgets;
        const std::vector<std::string> ids = WidgetIdentifiers(widgets);
        // The "-" joins a list's identifier to its item number, and the names built below for the
        // controls have to use the same joint to match.
        const DialogKeys keys = ExpectedKeys(widgets, ids, h, "-", RadioStops::One);
        QWidget* preview = Test();
        QApplication::setActiveWindow(preview);
        // Focus and shortcuts work in the active window, so no key is sent before the preview has
        // become it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(preview));
        // Each control by the name the expectations use, and the clicks it gets.
        std::map<QWidget*, std::string> names;
        std::vector<std::string> clicked;
        const QList<QWidget*> controls = Controls(preview);
        // Walks widgets and controls together: i counts widgets, next counts controls and moves on
        // by ControlCount for each widget. A button, a check box list of two and an edit take
        // controls 0, 1 to 2 and 3; a list too small for an item takes none and leaves next where
        // it is.
        for (std::size_t i = 0, next = 0; i < widgets.Count(); ++i)
            for (std::size_t item = 0; item < ControlCount(widgets[i], h); ++item, ++next) {
                QWidget* control = controls[int(next)];
                names[control] =
                    IsItemList(widgets[i]) ? ids[i] + "-" + std::to_string(item) : ids[i];
                if (auto* button = qobject_cast<QPushButton*>(control))
                    QObject::connect(button, &QPushButton::clicked,
                                     [&clicked, id = ids[i]] { clicked.push_back(id); });
            }
        const auto press = [&](int key, Qt::KeyboardModifiers modifiers = {}) {
            // With no control focused the key goes to the preview itself, where the window's own
            // key handling can still take it.
            QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : preview;
            QTest::keyClick(to, static_cast<Qt::Key>(key), modifiers);
        };
        // Qt gives the first control the focus; Tab goes round from there.
        std::vector<std::string> visited{names[QApplication::focusWidget()]};
        // Pressing Tab as many times as there are stops must end where it began: for stops A, B
        // and C the visits are A, B, C, A.
        for (std::size_t tab = 0; tab < keys.TabOrder.size(); ++tab) {
            press(Qt::Key_Tab);
            // Looking up a widget that has no name adds an empty one, so focus on anything but a
            // known control shows as "" in the comparison.
            visited.push_back(names[QApplication::focusWidget()]);
        }
        std::vector<std::string> expected = keys.TabOrder;
        expected.push_back(keys.TabOrder.front());
        EXPECT_EQ(visited, expected);
        // Turns an expected button, or none, into the list of clicks to compare with; no button
        // means that nothing at all may be clicked.
        const auto clicks = [&](const std::optional<std::string>& id) {
            return id ? std::vector<std::string>{*id} : std::vector<std::string>{};
        };
        press(Qt::Key_Return);
        // The exchange hands over the clicks so far and leaves the list empty, so one key's clicks
        // are not counted again for the next key.
        EXPECT_EQ(std::exchange(clicked, {}), clicks(keys.OnReturn)) << "Return";
        press(Qt::Key_Escape);
        EXPECT_EQ(std::exchange(clicked, {}), clicks(keys.OnEscape)) << "Escape";
        for (const auto& [key, id] : keys.Mnemonics) {
            QTest::keyClick(QApplication::focusWidget(), key[0], Qt::AltModifier);
            QTest::qWait(300); // a mnemonic clicks as a mouse would, a moment later
            EXPECT_EQ(std::exchange(clicked, {}), clicks(id)) << "Alt+" << key;
        }
        preview->close();
        // The connected lambdas refer to this round's clicked list, so the preview has to be gone
        // before the list goes out of scope.
        FreeClosed();
    }
}

TEST_F(PreviewWindow, ScrollBarsReachAControlBeyondTheClientArea) {
    Add("Button", 700, 500, 76, 30, "Far");
    QWidget* preview = Test();
    // The far button must not enlarge the window; it is reached by scrolling instead.
    EXPECT_EQ(preview->frameGeometry().size(), Child<QFrame>(*form, "CreationArea")->size());
    QScrollArea& scrolling = Scrolling(preview);
    EXPECT_TRUE(scrolling.horizontalScrollBar()->isVisible());
    EXPECT_TRUE(scrolling.verticalScrollBar()->isVisible());
    scrolling.horizontalScrollBar()->setValue(scrolling.horizontalScrollBar()->maximum());
    scrolling.verticalScrollBar()->setValue(scrolling.verticalScrollBar()->maximum());
    QWidget* far = Controls(preview).front();
    // Mapping to the viewport takes the scroll position into account, so the rectangle is where
    // the button appears now. With both bars at their ends it has to be visible whole, not just in
    // part.
    const QRect shown(far->mapTo(scrolling.viewport(), QPoint(0, 0)), far->size());
    EXPECT_TRUE(scrolling.viewport()->rect().contains(shown))
        << shown.x() << "," << shown.y() << " in " << scrolling.viewport()->width() << "x"
        << scrolling.viewport()->height();
}

TEST_F(PreviewWindow, SmallerMainWindowGivesASmallerPreview) {
    const QSize large = Test()->frameGeometry().size();
    form->resize(form->width() - 100, form->height() - 50);
    // The main window lays out its children again here; the next preview takes its size from the
    // creation area as it is at that moment.
    QCoreApplication::processEvents();
    QWidget* preview = Test();
    EXPECT_EQ(preview->frameGeometry().size(), large - QSize(100, 50));
    EXPECT_EQ(preview->frameGeometry().size(), Child<QFrame>(*form, "CreationArea")->size());
}

TEST_F(PreviewWindow, PreviewsAreSnapshotsOfTheLayoutAsItWas) {
    // The reference is written to after another Add, so the test also relies on a record staying
    // in place while the list grows.
    Build& button = Add("Button", 40, 30, 76, 30, "Button1");
    Add("Edit", 10, 80, 90, 20, "Edit1");
    QWidget* first = Test();
    QWidget* second = Test();
    const Lines shown = Describe(first);
    EXPECT_EQ(Describe(second), shown);

    button.Text = "Renamed";
    button.Left = 5;
    button.Height = 60;
    // Index 1 is the edit. With the changes above and the label below, the model has by now seen a
    // text, a place, a size, a removal and an addition, none of which may reach the open previews.
    form->Model().Widgets.EraseAt(std::array<std::size_t, 1>{1});
    Add("Label", 0, 0, 10, 10, "New");
    EXPECT_EQ(Describe(first), shown);
    EXPECT_EQ(Describe(second), shown);
}

TEST_F(PreviewWindow, TryingThePreviewsControlsLeavesTheModelAlone) {
    Add("Button", 40, 30, 76, 30, "Button1");
    Add("Edit", 10, 80, 90, 20, "Edit1");
    Add("EditMultiLine", 110, 80, 100, 50, "Memo1");
    Add("CheckBox", 220, 10, 50, Int16(2 * h), "Opt");
    Add("RadioButton", 220, 100, 50, Int16(2 * h), "R");
    Add("ListBox", 300, 150, 50, 50, "List");
    Layout& model = form->Model();
    // A selection and a counter are set up first, so that a preview that cleared the one or
    // changed the other would be noticed.
    model.Select(model.Widgets[1]);
    model.WidgetCounter = 6;
    std::vector<decltype(Fields(model.Widgets[0]))> before;
    for (const Build& widget : model.Widgets.All())
        before.push_back(Fields(widget));
    const std::string proposal = Child<QLineEdit>(*form, "TextProp")->text().toStdString();

    QWidget* preview = Test();
    for (QWidget* control : Controls(preview)) {
        if (qobject_cast<QLineEdit*>(control) || qobject_cast<QPlainTextEdit*>(control))
            QTest::keyClicks(control, "typed");
        else
            QTest::mouseClick(control, Qt::LeftButton, {}, OnIndicator);
    }
    // These two checks prove that the typing and clicking reached the controls; without them an
    // unchanged model would mean nothing. Index 3 is the check box list's first item, after the
    // button, the edit and the memo.
    EXPECT_EQ(TextOf(*Controls(preview)[1]), "Edit1typed");
    EXPECT_TRUE(qobject_cast<QCheckBox*>(Controls(preview)[3])->isChecked());

    // Has to stop the test on a mismatch, because the loop below indexes the model by the old
    // count.
    ASSERT_EQ(model.Widgets.Count(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(Fields(model.Widgets[i]), before[i]) << i;
    EXPECT_TRUE(model.HasSelection());
    // Compares addresses, so the selection must still be the very same record and not just an
    // equal one.
    EXPECT_EQ(model.SelectedWidget, &model.Widgets[1]);
    EXPECT_EQ(model.WidgetCounter, 6);
    EXPECT_EQ(Child<QLineEdit>(*form, "TextProp")->text().toStdString(), proposal);
}

TEST_F(PreviewWindow, ClosingFreesAPreviewAndTheNextTestOpensANewOne) {
    Add("Button", 40, 30, 76, 30, "Button1");
    QPointer<QWidget> closed = Test();
    const Lines shown = Describe(closed);
    EXPECT_TRUE(closed->close());
    FreeClosed();
    // A QPointer turns null when its object is destroyed, so a preview that was merely hidden by
    // closing would fail here.
    EXPECT_TRUE(closed.isNull());

    QWidget* next = Test();
    EXPECT_TRUE(next->isVisible());
    EXPECT_EQ(Describe(next), shown);
}

TEST_F(PreviewWindow, ManyTestsAndClosesLeaveNoObjectBehind) {
    // One widget of every class, the item lists with two items each.
    Int16 left = 0;
    for (const CatalogueEntry& entry : Catalogue) {
        Add(entry.ClassName, left, 10, 40, 2 * h, std::string(entry.ClassName));
        left = static_cast<Int16>(left + 50);
    }
    // Counts objects that are not widgets too, such as layouts and button groups. Some widgets are
    // counted more than once, which does no harm because two counts taken the same way are
    // compared.
    const auto Objects = [] {
        qsizetype count = QApplication::allWidgets().size();
        for (QWidget* window : QApplication::topLevelWidgets())
            count += window->findChildren<QObject*>().size();
        return count;
    };
    // One round before the first count, so that anything Qt creates once and keeps is already part
    // of it. After that, one object left behind per round would add 20.
    Test()->close();
    FreeClosed();
    const qsizetype before = Objects();
    for (int cycle = 0; cycle < 20; ++cycle) {
        Test()->close();
        FreeClosed();
    }
    EXPECT_EQ(Objects(), before);
    EXPECT_TRUE(Previews().isEmpty());
}

TEST_F(PreviewWindow, MainWindowOwnsItsPreviewsAndFreesThemWithItself) {
    QPointer<QWidget> preview = Test();
    EXPECT_EQ(preview->parentWidget(), form.get());
    // Destroys the main window before TearDown, which is possible because TearDown looks at the
    // messages alone.
    form.reset();
    EXPECT_TRUE(preview.isNull());
}

// Calls the factory directly, without a model, to see the state between making the form and
// showing it. The first two controls get nothing but a text, so they show the default place, (0,
// 0), and their fixed sizes.
TEST_F(PreviewWindow, FormIsBuiltHiddenAndShownWithAllItsControlsAtOnce) {
    QtControlFactory factory(*form);
    PreviewForm& made = factory.MakeForm(300, 200);
    QWidget* preview = Previews().back();
    made.MakeControl(ClassId::CheckBox).SetText("Box");
    made.MakeControl(ClassId::RadioButton).SetText("Radio");
    // A list box and a shape take no text.
    for (ClassId kind : {ClassId::ListBox, ClassId::DrawingArea}) {
        PreviewControl& control = made.MakeControl(kind);
        control.SetTop(20);
        control.SetHeight(40);
        control.SetWidth(50);
        control.SetText("Ignored");
    }
    EXPECT_FALSE(preview->isVisible());
    made.Show();
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->frameGeometry().size(), QSize(300, 200));
    EXPECT_EQ(Describe(preview), (Lines{
                                     "QCheckBox (0, 0) 97 x 17 \"Box\"",
                                     "QRadioButton (0, 0) 113 x 17 \"Radio\"",
                                     "QListWidget (0, 20) 50 x 40 \"0 items\"",
                                     "QFrame (0, 20) 50 x 40 \"\"",
                                 }));
}

} // namespace

// Resized to twice the layout area, to one and a half times its width, and back,
// every control stands where its anchors put it, to the pixel; below the area's
// size each keeps its laid-out place.
TEST_F(PreviewWindow, AResizedPreviewPutsEveryControlWhereItsAnchorsSay) {
    // The order is left, top, right, bottom, so right means top and right, and the check box list
    // below is held at the left and the bottom.
    const Anchors all{true, true, true, true};
    const Anchors none{false, false, false, false};
    const Anchors right{false, true, true, false};
    const Anchors bottomRight{false, false, true, true};
    Add("EditMultiLine", 10, 10, 200, 100, "stretched").Anchored = all;
    Add("Button", 300, 20, 76, 30, "right").Anchored = right;
    Add("Button", 330, 180, 76, 30, "corner").Anchored = bottomRight;
    Add("Label", 151, 121, 41, 13, "centred").Anchored = none;
    Add("CheckBox", 220, 150, 80, 2 * h, "c").Anchored = {true, false, false, true};
    Add("Edit", 10, 150, 120, 20, "kept");
    const QSize area = Child<QFrame>(*form, "CreationArea")->size();
    // The corner button ends at 330 + 76 = 406 across and 180 + 30 = 210 down. A control beyond
    // the area would bring scroll bars, and these would take space from the viewport.
    ASSERT_EQ(area, QSize(420, 218)); // which holds every control
    const auto plan = TestFormControls(form->Model().Widgets, h);
    QWidget* preview = Test();
    const QWidget& client = *Scrolling(preview).viewport();
    // These are 840 x 436, 630 x 218, 420 x 218, 320 x 168 and 421 x 221. The last comes after a
    // shrink, so places worked out from the previous size instead of the laid-out one would drift.
    // It also needs rounding: by the rule in FollowAnchorsTest the label's centre moves 343 x 1 /
    // 840 = 0.41, so 0, across and 255 x 3 / 436 = 1.75, so 2, down.
    const QSize sizes[] = {area * 2, QSize(area.width() * 3 / 2, area.height()), area,
                           area - QSize(100, 50), area + QSize(1, 3)};
    for (const QSize size : sizes) {
        preview->resize(size);
        QCoreApplication::processEvents();
        // Below the area's size scroll bars may take part of the window, so the expected places
        // are worked out from the viewport's real size and not from the size asked for.
        const QSize shown = client.size();
        if (size.width() >= area.width() && size.height() >= area.height()) {
            EXPECT_EQ(shown, size); // no scroll bar takes a part of it
        }
        const std::vector<ControlBox> places =
            PlacesAtSize(plan, {area.width(), area.height()}, {shown.width(), shown.height()});
        const QList<QWidget*> controls = Controls(preview);
        ASSERT_EQ(controls.size(), static_cast<qsizetype>(places.size()));
        for (std::size_t i = 0; i < places.size(); ++i) {
            // Relative to the scrolled widget, so the scroll position does not matter here.
            const QRect at = controls[static_cast<qsizetype>(i)]->geometry();
            EXPECT_EQ(ControlBox({at.x(), at.y(), at.width(), at.height()}), places[i])
                << "control " << i << " at " << shown.width() << " x " << shown.height();
        }
        // True for the area's own size and the smaller one. It checks the expected places
        // themselves, which must be those of the layout, so the loop above cannot pass on places
        // that shrank along with the window.
        if (shown.width() <= area.width() && shown.height() <= area.height()) {
            EXPECT_EQ(places, PlacesAtSize(plan, {area.width(), area.height()},
                                           {area.width(), area.height()}));
        }
    }
}
