/*
 * Drives the editing commands of the main window through its menus, the clipboard and the
 * Properties window, and checks the model, the fields and the undo texts they leave. The fixture
 * stores default view settings before it builds the window, because the window reads them at that
 * moment. A canvas click places a widget of the listed class or selects the one beneath it, and
 * later commands work on that selection. Text typed in Properties reaches the model when the field
 * is left or Enter is pressed, so the tests do one or the other before they look at a widget.
 */
#include "app/MainWindow.h"
#include "app/QtClipboard.h"
#include "app/ViewSettings.h"
#include "qt/canvas/CanvasView.h"
#include "support/Child.h"
#include "support/FakeMessageBoxes.h"
#include "support/NextModal.h"
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

using namespace vorlentia;

namespace {

// Every test starts from the View options' defaults.
struct DefaultViewSettings {
    // The settings outlive a window, and tests in this file switch options on; without this a test
    // would start with what the last one left.
    DefaultViewSettings() { SaveViewSettings({}); }
};

// The main window on screen and active, so that its shortcuts act.
class PreciseEditingForm : public ::testing::Test {
  protected:
    // Runs after the members are built, so form exists. EXPECT_TRUE is used since an ASSERT macro
    // returns from its function and does not compile in a constructor.
    PreciseEditingForm() {
        form.show();
        QApplication::setActiveWindow(&form);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    QAction* Action(const char* name) { return Child<QAction>(form, name); }
    void Keys(int key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
    }
    void Click(int x, int y) { QTest::mouseClick(canvasView, Qt::LeftButton, {}, QPoint(x, y)); }
    // Grabs what the view paints, marks included, unlike the raster. One fixed format lets two
    // grabs be compared and makes pixel agree with qRgb.
    QImage Shown() { return canvasView->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    DefaultViewSettings defaults;
    FakeMessageBoxes messages;
    MainWindow form{messages};
    CanvasView* canvasView = Child<CanvasView>(form, "Image1");
    QLineEdit* textField = Child<QLineEdit>(form, "TextProp");
    QMenu* editMenu = Child<QMenu>(form, "Edit1");
    QAction* undoAction = Child<QAction>(form, "Undo1");
    QAction* redoAction = Child<QAction>(form, "Redo1");
};

QStringList Captions(const QList<QAction*>& actions) {
    QStringList captions;
    for (const QAction* action : actions)
        captions << action->text();
    return captions;
}

} // namespace

// The additions measure nothing at start-up: the raster is made by the first command,
// and the panel shows through until then.
TEST_F(PreciseEditingForm, StartUpLeavesTheRasterUnmade) {
    EXPECT_EQ(form.Canvas().Raster(), nullptr);
}

TEST_F(PreciseEditingForm, ItemListsShowTheirItemCount) {
    Child<QComboBox>(form, "ClassList")->setCurrentText("CheckBox");
    textField->setText("Box");
    Click(40, 30);
    Action("propertiesAction")->trigger();
    // Whole lines only: with a text height of 13, say, 60 / 13 gives 4 and the 8 pixels left over
    // hold no item.
    const int lines = 60 / form.Canvas().TextHeight("azer");
    auto* height = Child<QSpinBox>(form, "propertyHeight");
    height->setValue(60);
    // Setting the value from code does not emit editingFinished, so the test emits it as leaving
    // the field would.
    emit height->editingFinished();
    EXPECT_EQ(Child<QLabel>(form, "propertyItems")->text(), QString::number(lines));
    EXPECT_TRUE(Child<QLabel>(form, "propertyItems")->isVisible());
}

// Captions typed one a line reach the widget when the field is left; the count
// stays the height's until the offered height is taken.
TEST_F(PreciseEditingForm, ItemCaptionsAreTypedOneALineAndTheHeightFollowsOnRequest) {
    Child<QComboBox>(form, "ClassList")->setCurrentText("CheckBox");
    Click(40, 30);
    Action("propertiesAction")->trigger();
    QWidget* window = Child<QWidget>(form, "propertiesWindow");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QApplication::setActiveWindow(window);
    const int line = form.Canvas().TextHeight("azer");
    auto* captions = Child<QPlainTextEdit>(form, "propertyItemCaptions");
    auto* fit = Child<QPushButton>(form, "propertyFitHeight");
    auto* items = Child<QLabel>(form, "propertyItems");
    EXPECT_TRUE(captions->isVisible());
    EXPECT_FALSE(fit->isEnabled());
    captions->setFocus();
    QTest::keyClicks(captions, "Match case");
    Keys(Qt::Key_Return);
    QTest::keyClicks(captions, "Whole word");
    // Key clicks take ASCII only, so this letter is inserted directly. In the model it is the
    // single Latin-1 byte E9.
    captions->insertPlainText(QStringLiteral("\u00e9"));
    Keys(Qt::Key_Return);
    QTest::keyClicks(captions, "Wrap around");
    // Tab leaves the field instead of going into the text, and that hands the captions over; until
    // then they are only in the editor.
    Keys(Qt::Key_Tab);
    EXPECT_EQ(form.Model().Widgets[0].Items,
              (std::vector<std::string>{"Match case", "Whole word\xe9", "Wrap around"}));
    EXPECT_EQ(undoAction->text(), "&Undo Captions");
    // The widget's height is still 30: with lines of 13 pixels, say, 30 / 13 shows 2 although
    // three captions are stored.
    EXPECT_EQ(items->text(), QString::number(30 / line));
    ASSERT_TRUE(fit->isEnabled());
    // Sets the height to one line for each caption, three lines or 39 pixels at 13 each. Height
    // and captions then agree, and the button has nothing left to offer.
    fit->click();
    EXPECT_EQ(form.Model().Widgets[0].Height, 3 * line);
    EXPECT_EQ(items->text(), "3");
    EXPECT_FALSE(fit->isEnabled());
    undoAction->trigger();
    undoAction->trigger();
    EXPECT_EQ(captions->toPlainText(), "");
    Child<QComboBox>(form, "ClassList")->setCurrentText("Button");
    Click(300, 200);
    EXPECT_FALSE(captions->isVisible());
    EXPECT_FALSE(fit->isVisible());
}

// Sensitive for every widget; a mnemonic and a role for buttons alone.
TEST_F(PreciseEditingForm, TheKeysOfTheDialogAreSetInProperties) {
    // The second click leaves the second button selected, so the changes below go to Widgets[1]
    // until the click at 45,35.
    Click(40, 30);
    Click(200, 30);
    Action("propertiesAction")->trigger();
    QWidget* window = Child<QWidget>(form, "propertiesWindow");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QApplication::setActiveWindow(window);
    auto* sensitive = Child<QCheckBox>(form, "propertySensitive");
    auto* mnemonic = Child<QLineEdit>(form, "propertyMnemonic");
    auto* role = Child<QComboBox>(form, "propertyRole");
    EXPECT_TRUE(sensitive->isChecked());
    sensitive->click();
    EXPECT_FALSE(form.Model().Widgets[1].Sensitive);
    mnemonic->setFocus();
    // The field takes the ampersand notation of captions, but the model keeps the letter alone: &B
    // is stored as B.
    QTest::keyClicks(mnemonic, "&B");
    Keys(Qt::Key_Tab);
    EXPECT_EQ(form.Model().Widgets[1].Mnemonic, 'B');
    role->setFocus();
    QTest::keyClick(role, Qt::Key_Down); // Default button
    EXPECT_EQ(form.Model().Widgets[1].Role, ButtonRole::Default);
    // This point lies inside the first button, so the click selects it and creates nothing. The
    // list then shows that button's own role, still none.
    Click(45, 35);
    EXPECT_EQ(role->currentIndex(), 0);
    QTest::keyClick(role, Qt::Key_Down);
    // Giving the default role to the first button takes it from the second, so that the two do not
    // hold it together.
    EXPECT_EQ(form.Model().Widgets[0].Role, ButtonRole::Default);
    EXPECT_EQ(form.Model().Widgets[1].Role, ButtonRole::None);
    Child<QComboBox>(form, "ClassList")->setCurrentText("Edit");
    Click(300, 200);
    EXPECT_TRUE(sensitive->isVisible());
    EXPECT_FALSE(mnemonic->isVisible());
    EXPECT_FALSE(role->isVisible());
}

// With several selected, a caption list or a sensitivity they do not share
// shows blank or partly checked, and leaving the field untouched changes nothing.
TEST_F(PreciseEditingForm, SeveralSelectedShowTheKeysAndCaptionsTheyShare) {
    Child<QComboBox>(form, "ClassList")->setCurrentText("CheckBox");
    Click(40, 30);
    Click(200, 30);
    Action("propertiesAction")->trigger();
    QWidget* window = Child<QWidget>(form, "propertiesWindow");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QApplication::setActiveWindow(window);
    auto* captions = Child<QPlainTextEdit>(form, "propertyItemCaptions");
    auto* sensitive = Child<QCheckBox>(form, "propertySensitive");
    captions->setFocus();
    QTest::keyClicks(captions, "Up");
    sensitive->setFocus(); // leaves the captions
    sensitive->click();
    // By now the first widget has no captions and is sensitive, while the second has Up and is
    // insensitive, so the selection shares neither value.
    Action("selectAllAction")->trigger();
    EXPECT_EQ(captions->toPlainText(), "");
    EXPECT_EQ(sensitive->checkState(), Qt::PartiallyChecked);
    EXPECT_FALSE(Child<QLineEdit>(form, "propertyMnemonic")->isVisible());
    // Enters and leaves the blank field without typing. The blank stands for values that differ;
    // written back, it would wipe the second widget's Up.
    captions->setFocus();
    sensitive->setFocus();
    EXPECT_EQ(form.Model().Widgets[1].Items, std::vector<std::string>{"Up"});
    sensitive->click();
    EXPECT_TRUE(form.Model().Widgets[0].Sensitive);
    EXPECT_TRUE(form.Model().Widgets[1].Sensitive);
    EXPECT_EQ(sensitive->checkState(), Qt::Checked);
    captions->setFocus();
    QTest::keyClicks(captions, "Down");
    sensitive->setFocus();
    EXPECT_EQ(form.Model().Widgets[0].Items, std::vector<std::string>{"Down"});
    EXPECT_EQ(form.Model().Widgets[1].Items, std::vector<std::string>{"Down"});
}

TEST_F(PreciseEditingForm, EditAndViewMenusHoldTheNewEntriesWithTheirKeys) {
    // A separator has no text and shows up as an empty string, so the grouping is checked too.
    EXPECT_EQ(Captions(editMenu->actions()),
              (QStringList{"&Undo", "&Redo", "", "Cu&t", "&Copy", "&Paste", "&Duplicate",
                           "Select &All", "", "&Properties...", "", "Bring to &Front",
                           "Send to &Back", "Mo&ve Up", "Move Do&wn"}));
    const std::pair<const char*, const char*> keys[] = {{"cutAction", "Ctrl+X"},
                                                        {"copyAction", "Ctrl+C"},
                                                        {"pasteAction", "Ctrl+V"},
                                                        {"duplicateAction", "Ctrl+D"},
                                                        {"propertiesAction", "F4"},
                                                        {"bringToFrontAction", "Ctrl+Shift+F"},
                                                        {"sendToBackAction", "Ctrl+Shift+B"},
                                                        {"moveUpAction", "F3"},
                                                        {"moveDownAction", "F2"},
                                                        {"selectAllAction", "Ctrl+A"}};
    for (const auto& [name, key] : keys)
        EXPECT_EQ(Action(name)->shortcut(), QKeySequence(QString::fromLatin1(key))) << name;
    QMenu* view = Child<QMenu>(form, "viewMenu");
    EXPECT_EQ(form.menuBar()->actions()[2]->menu(), view);
    EXPECT_EQ(Captions(view->actions()),
              (QStringList{"Show &Selection", "Snap to &Grid", "Grid &Size...", "", "&Widgets", "",
                           "&Arrange"}));
    EXPECT_TRUE(Action("showSelectionAction")->isCheckable());
    EXPECT_FALSE(Action("showSelectionAction")->isChecked());
    EXPECT_FALSE(Action("snapToGridAction")->isChecked());
}

TEST_F(PreciseEditingForm, UndoEntriesSayWhatTheyUndo) {
    Click(40, 30);
    EXPECT_EQ(undoAction->text(), "&Undo Create");
    Action("duplicateAction")->trigger();
    EXPECT_EQ(undoAction->text(), "&Undo Duplicate");
    // After an undo the step's name moves to the Redo text; once both steps are undone, Undo names
    // nothing and is disabled.
    undoAction->trigger();
    EXPECT_EQ(redoAction->text(), "&Redo Duplicate");
    undoAction->trigger();
    EXPECT_EQ(undoAction->text(), "&Undo");
    EXPECT_FALSE(undoAction->isEnabled());
}

TEST_F(PreciseEditingForm, F4OpensPropertiesWithTheFocusInTextAndEnterAppliesAField) {
    Click(40, 30);
    Keys(Qt::Key_F4);
    QWidget* window = Child<QWidget>(form, "propertiesWindow");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // The offscreen platform leaves the activation of a tool window to the caller.
    QApplication::setActiveWindow(window);
    EXPECT_EQ(window->windowTitle(), "Properties");
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::Tool));
    EXPECT_EQ(QApplication::focusWidget(), Child<QLineEdit>(form, "propertyText"));
    Keys(Qt::Key_Tab);
    auto* left = Child<QSpinBox>(form, "propertyLeft");
    EXPECT_EQ(QApplication::focusWidget(), left);
    EXPECT_EQ(left->value(), 40);
    // Without the selection the digits would be added to the 40 in the field; with it they replace
    // the value.
    left->selectAll();
    QTest::keyClicks(left, "123");
    Keys(Qt::Key_Return);
    EXPECT_EQ(form.Model().Widgets[0].Left, 123);
    EXPECT_EQ(undoAction->text(), "&Undo Move");
    undoAction->trigger();
    EXPECT_EQ(left->value(), 40);                 // the window follows undo
    Child<QPushButton>(form, "Button2")->click(); // Delete
    EXPECT_FALSE(left->isEnabled());
    EXPECT_FALSE(Child<QLineEdit>(form, "propertyText")->isEnabled());
}

// The fields take the whole 16-bit range, below zero too, typed as the user types.
TEST_F(PreciseEditingForm, PropertiesTakeNegativeValuesAsTyped) {
    Click(40, 30);
    Action("propertiesAction")->trigger();
    // -32768 is the least value a signed 16-bit number holds. Negative widths and heights are
    // stored as typed too, without being raised to zero.
    const std::pair<const char*, const char*> typed[] = {{"propertyLeft", "-32768"},
                                                         {"propertyTop", "-5"},
                                                         {"propertyWidth", "-1"},
                                                         {"propertyHeight", "-30"}};
    for (const auto& [name, keys] : typed) {
        auto* field = Child<QSpinBox>(form, name);
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, keys);
        QTest::keyClick(field, Qt::Key_Return);
    }
    const Build& widget = form.Model().Widgets[0];
    EXPECT_EQ(widget.Left, -32768);
    EXPECT_EQ(widget.Top, -5);
    EXPECT_EQ(widget.Width, -1);
    EXPECT_EQ(widget.Height, -30);
}

TEST_F(PreciseEditingForm, CopyInOneEditorPastesInAnother) {
    Click(40, 30);
    Action("copyAction")->trigger();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(data->hasFormat(QtClipboard::MimeType));
    EXPECT_EQ(data->text(), "Button0");

    MainWindow second{messages};
    // Gives the second window a counter unlike the first one's. The click raises it to 6, so the
    // pasted widget is named Button6 by its new window, not Button0 as copied. It lands at
    // 300,200, where that window was last clicked, and keeps the copied width.
    second.Model().WidgetCounter = 5;
    QTest::mouseClick(Child<CanvasView>(second, "Image1"), Qt::LeftButton, {}, QPoint(300, 200));
    Child<QAction>(second, "pasteAction")->trigger();
    ASSERT_EQ(second.Model().Widgets.Count(), 2u);
    const Build& pasted = second.Model().Widgets[1];
    EXPECT_EQ(pasted.Text, "Button6");
    EXPECT_EQ(pasted.Left, 300);
    EXPECT_EQ(pasted.Top, 200);
    EXPECT_EQ(pasted.Width, form.Model().Widgets[0].Width);
}

// Ctrl+C, Ctrl+X and Ctrl+V in Text/Caption act on the field while it has a use for them.
// Another program may put anything under our type: what cannot be read is reported once,
// and again only for other content.
TEST_F(PreciseEditingForm, AWidgetOnTheClipboardThatCannotBeReadIsReportedOnce) {
    const auto put = [](const char* fragment) {
        auto* data = new QMimeData;
        data->setData(QtClipboard::MimeType, fragment);
        // The clipboard takes ownership of data, so it is not deleted here.
        QGuiApplication::clipboard()->setMimeData(data);
    };
    put("{\"class\": \"Nope\"}");
    for (int paste = 0; paste < 2; ++paste)
        Action("pasteAction")->trigger();
    EXPECT_EQ(messages.errors,
              (std::vector<std::string>{"Cannot paste from the clipboard: \"class\": unknown class "
                                        "\"Nope\""}));
    // Empty data under the editor's format is new content, so it is reported again.
    put("");
    Action("pasteAction")->trigger();
    ASSERT_EQ(messages.errors.size(), 2u);
    // Searching backwards from position 0 finds the text only at the very start, so this checks
    // the prefix and leaves the rest of the message open.
    EXPECT_EQ(messages.errors[1].rfind("Cannot paste from the clipboard: ", 0), 0u)
        << messages.errors[1];
    EXPECT_EQ(form.Model().Widgets.Count(), 0u);
}

TEST_F(PreciseEditingForm, ClipboardKeysInTheTextFieldFollowTheUndoKeysRule) {
    textField->setFocus();
    Click(40, 30);
    // A click on the canvas must not take the focus, or the keys below would no longer go to the
    // field.
    ASSERT_EQ(QApplication::focusWidget(), textField);
    textField->setText("Typed");
    textField->selectAll();
    Keys(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Typed");
    EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasFormat(QtClipboard::MimeType));
    Keys(Qt::Key_V, Qt::ControlModifier); // plain text: into the field
    EXPECT_EQ(form.Model().Widgets.Count(), 1u);

    textField->deselect();
    Keys(Qt::Key_C, Qt::ControlModifier); // nothing selected in the field: the widget
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasFormat(QtClipboard::MimeType));
    Keys(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form.Model().Widgets.Count(), 2u);
    // The click and the paste have each used a number, 0 and 1, so the field now proposes 2.
    EXPECT_EQ(textField->text(), "Button2");
    Keys(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(form.Model().Widgets.Count(), 1u);
    EXPECT_EQ(undoAction->text(), "&Undo Cut");
}

// The marks are painted on the view only: the raster stays as it was, and with the
// option off again the view shows exactly what it showed before.
TEST_F(PreciseEditingForm, ShowSelectionMarksTheViewAndNeverTheRaster) {
    Click(40, 30);
    // A copy, not a reference: QImage shares its pixels until one side is drawn on, so later
    // painting cannot change what is compared.
    const QImage raster = *form.Canvas().Raster();
    const QImage before = Shown();
    Action("showSelectionAction")->trigger();
    EXPECT_EQ(*form.Canvas().Raster(), raster);
    const QImage marked = Shown();
    EXPECT_NE(marked, before);
    EXPECT_EQ(marked.pixel(40, 30), qRgb(0, 0, 0));       // a corner handle
    EXPECT_EQ(marked.pixel(42, 28), qRgb(0, 0, 0));       // reaching past the widget
    EXPECT_EQ(before.pixel(42, 28), qRgb(255, 255, 255)); // where the raster is white
    Action("snapToGridAction")->trigger();
    EXPECT_EQ(*form.Canvas().Raster(), raster);
    Action("snapToGridAction")->trigger();
    Action("showSelectionAction")->trigger();
    EXPECT_EQ(Shown(), before);
}

TEST_F(PreciseEditingForm, ViewOptionsAreRememberedForTheNextRun) {
    Action("showSelectionAction")->trigger();
    Action("snapToGridAction")->trigger();
    // The options are stored as soon as they are switched, with the window still open, not when it
    // closes.
    EXPECT_TRUE(LoadViewSettings().ShowSelection);
    EXPECT_TRUE(LoadViewSettings().Grid.Snap);
    MainWindow next{messages};
    EXPECT_TRUE(Child<QAction>(next, "showSelectionAction")->isChecked());
    EXPECT_TRUE(Child<QAction>(next, "snapToGridAction")->isChecked());
    // The next run snaps as it shows: a click lands on the grid.
    QTest::mouseClick(Child<CanvasView>(next, "Image1"), Qt::LeftButton, {}, QPoint(45, 30));
    // Each coordinate goes to the nearest multiple of 8, the default size: 45 lies nearer to 48
    // than to 40, and 30 nearer to 32 than to 24.
    EXPECT_EQ(next.Model().Widgets[0].Left, 48);
    EXPECT_EQ(next.Model().Widgets[0].Top, 32);
}

// Ctrl+D and F4 are no keys of the text field's: they reach the window's entries.
TEST_F(PreciseEditingForm, CtrlDAndF4ActFromTheTextField) {
    textField->setFocus();
    Click(40, 30);
    ASSERT_EQ(QApplication::focusWidget(), textField);
    // Puts text after the cursor and clears a selection. Some platforms use Ctrl+D to delete the
    // next character in a line edit; the key has to reach the window's entry all the same.
    textField->setCursorPosition(0);
    Keys(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(form.Model().Widgets.Count(), 2u);
    EXPECT_EQ(textField->text(), "Button2");
    Keys(Qt::Key_F4);
    EXPECT_TRUE(Child<QWidget>(form, "propertiesWindow")->isVisible());
}

// Grid Size asks for 2 to 64 pixels; the size chosen snaps the next click and is kept.
TEST_F(PreciseEditingForm, GridSizeAsksForTheSpacingAndKeepsIt) {
    Action("snapToGridAction")->trigger();
    {
        // Must exist before the command runs: trigger returns only when the dialog has closed, so
        // the answer has to be given from inside it.
        AnswerNextModal answer([](QWidget& dialog) {
            auto& input = dynamic_cast<QInputDialog&>(dialog);
            EXPECT_EQ(input.intMinimum(), 2);
            EXPECT_EQ(input.intMaximum(), 64);
            EXPECT_EQ(input.intValue(), 8);
            input.setIntValue(20);
            input.accept();
        });
        Action("gridSizeAction")->trigger();
    }
    EXPECT_EQ(LoadViewSettings().Grid.Size, 20);
    // The two coordinates round in different directions: 31 is nearer to 40 than to 20, 29 nearer
    // to 20 than to 40.
    Click(31, 29);
    EXPECT_EQ(form.Model().Widgets[0].Left, 40);
    EXPECT_EQ(form.Model().Widgets[0].Top, 20);
}

// A size outside 2..64 in the configuration file, written by hand, starts as the
// nearest size the menu offers, and snapping goes on with it.
TEST_F(PreciseEditingForm, AGridSizeOutOfRangeInTheConfigurationStartsInRange) {
    struct Case {
        int stored;
        Int16 size, left, top; // a click at 45,31 lands on left,top
    };
    // Stored values below 2 become 2 and those above 64 become 64. With 2, 45 and 31 lie midway
    // between two multiples and go up to 46 and 32. With 64, 45 is past the middle at 32 and goes
    // to 64, while 31 falls short of it and goes to 0.
    const Case cases[] = {
        {0, 2, 46, 32}, {1, 2, 46, 32}, {-8, 2, 46, 32}, {65, 64, 64, 0}, {1000000, 64, 64, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        {
            // The inner block ends the QSettings object, which writes the values out before they
            // are loaded below.
            QSettings store(QSettings::IniFormat, QSettings::UserScope, "Vorlentia", "Vorlentia");
            store.setValue("view/snapToGrid", true);
            store.setValue("view/gridSize", c.stored);
        }
        EXPECT_EQ(LoadViewSettings().Grid.Size, c.size);
        MainWindow next{messages};
        QTest::mouseClick(Child<CanvasView>(next, "Image1"), Qt::LeftButton, {}, QPoint(45, 31));
        ASSERT_EQ(next.Model().Widgets.Count(), 1u);
        EXPECT_EQ(next.Model().Widgets[0].Left, c.left);
        EXPECT_EQ(next.Model().Widgets[0].Top, c.top);
    }
}
