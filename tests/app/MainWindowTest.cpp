/*
 * Builds a complete main window and checks it from outside: start-up state, geometry, captions,
 * fonts, menus, focus order and the exit code of the event loop. The first fixture makes a new
 * window for each test, wired to fake message boxes that record reports and give a preset answer.
 * The second works in a temporary copy of the bitmaps; its tests damage one file and only then
 * construct the window, because the bitmaps are loaded during construction.
 */
#include "app/MainWindow.h"
#include "outputs/Outputs.h"
#include "qt/BitmapFile.h"
#include "qt/canvas/CanvasView.h"
#include "support/Child.h"
#include "support/FakeMessageBoxes.h"
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace vorlentia;

namespace {

QStringList Entries(const QComboBox& combo) {
    QStringList entries;
    for (int i = 0; i < combo.count(); ++i)
        entries << combo.itemText(i);
    return entries;
}

QStringList Captions(const QList<QAction*>& actions) {
    QStringList captions;
    for (const QAction* action : actions)
        captions << action->text();
    return captions;
}

// Picks an entry as the user does: with the keyboard on the focused list.
void UserPicks(QComboBox& combo, const QString& entry) {
    // One key press moves one row, and the direction is worked out again each round: Button to
    // ListBox takes six times Down. The entry must be in the list; for an absent one findText
    // gives -1, Up is pressed each time and the loop does not end.
    while (combo.currentText() != entry)
        QTest::keyClick(&combo,
                        combo.findText(entry) > combo.currentIndex() ? Qt::Key_Down : Qt::Key_Up);
}

struct MainWindowTest : testing::Test {
    FakeMessageBoxes messages;
    // Is given the message boxes, so they are declared first: they exist before the window reports
    // anything and are destroyed after it.
    MainWindow form{messages};
    QFrame* layoutArea = Child<QFrame>(form, "CreationArea");
    QFrame* widgetPanel = Child<QFrame>(form, "Panel1");
    QGroupBox* widgetGroup = Child<QGroupBox>(form, "GroupBox1");
    QLabel* classLabel = Child<QLabel>(form, "Label1");
    QLabel* textLabel = Child<QLabel>(form, "Label4");
    QComboBox* classList = Child<QComboBox>(form, "ClassList");
    QLineEdit* textField = Child<QLineEdit>(form, "TextProp");
    QPushButton* deleteButton = Child<QPushButton>(form, "Button2");
    QPushButton* renameButton = Child<QPushButton>(form, "Button1");
    CanvasView* canvasView = Child<CanvasView>(form, "Image1");
    QMenu* fileMenu = Child<QMenu>(form, "File1");
    QAction* exitAction = Child<QAction>(form, "Exit1");
    QAction* testAction = Child<QAction>(form, "Test1");
    QAction* refreshAction = Child<QAction>(form, "Refresh1");
};

} // namespace

TEST_F(MainWindowTest, StartsWithSortedCatalogueAndFirstProposal) {
    EXPECT_EQ(Entries(*classList),
              (QStringList{"Button", "CheckBox", "Drawing Area", "Edit", "EditMultiLine", "Label",
                           "ListBox", "RadioButton"}));
    EXPECT_EQ(classList->currentText(), "Button");
    EXPECT_EQ(textField->text(), "Button0");
    EXPECT_EQ(form.Model().Widgets.Count(), 0u);
    EXPECT_FALSE(form.Model().HasSelection());
    EXPECT_EQ(form.Model().WidgetCounter, 0);
    EXPECT_FALSE(classList->isEditable());
    EXPECT_TRUE(messages.errors.empty());
}

TEST_F(MainWindowTest, EveryEntryKeepsItsClassIdThroughTheSort) {
    for (const CatalogueEntry& entry : Catalogue) {
        // Sorting moves the rows away from the table's order, so the row is found by its name and
        // the id is read from the item data, not from the index.
        const int index = classList->findText(QString::fromLatin1(entry.ClassName));
        // With index -1 itemData would give an invalid value, which toInt turns into 0, and a
        // class whose id is 0 would seem to match.
        ASSERT_GE(index, 0);
        EXPECT_EQ(classList->itemData(index).toInt(), static_cast<int>(entry.Class));
    }
}

TEST_F(MainWindowTest, UserPickProposesWithTheCounterAndOverwritesTheField) {
    textField->setText("typed by the user");
    UserPicks(*classList, "ListBox");
    EXPECT_EQ(textField->text(), "ListBox0");
    UserPicks(*classList, "CheckBox");
    EXPECT_EQ(textField->text(), "CheckBox0");
}

TEST_F(MainWindowTest, ProgramSelectionRaisesNoProposal) {
    textField->setText("kept");
    // Row 3 is Edit and the list starts on row 0, so the current entry does change. A user's
    // choice makes the list emit activated; a change by setCurrentIndex does not, and the field
    // keeps its text.
    classList->setCurrentIndex(3);
    EXPECT_EQ(textField->text(), "kept");
}

TEST_F(MainWindowTest, ControlsStandWhereTheLayoutPutsThem) {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    struct Case {
        QWidget* control;
        QRect geometry;
    };
    // Each rectangle is relative to the control's own parent. Panel and creation area stack up to
    // the central widget: 81 + 218 = 299. The canvas, 800 by 400, is larger than the area of 420
    // by 218 that holds it.
    const Case cases[] = {
        {form.centralWidget(), QRect(0, form.centralWidget()->y(), 420, 299)},
        {widgetPanel, QRect(0, 0, 420, 81)},
        {layoutArea, QRect(0, 81, 420, 218)},
        {canvasView, QRect(1, 1, 800, 400)},
        {widgetGroup, QRect(8, 4, 397, 69)},
        {classLabel, QRect(28, 20, 69, 13)},
        {textLabel, QRect(20, 40, 79, 13)},
        {classList, QRect(104, 18, 193, 20)},
        {textField, QRect(104, 44, 193, 20)},
        {deleteButton, QRect(320, 8, 65, 25)},
        {renameButton, QRect(304, 40, 89, 25)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.control->geometry(), c.geometry) << c.control->metaObject()->className();
    EXPECT_EQ(form.centralWidget()->y(), form.menuBar()->height());
    EXPECT_EQ(form.pos(), QPoint(188, 96));
    EXPECT_EQ(form.windowTitle(), "Vorlentia");
    EXPECT_FALSE(form.windowIcon().isNull());
}

TEST_F(MainWindowTest, CanvasIsClippedByItsPanelAndFollowsTheWindowSize) {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(canvasView->parentWidget(), layoutArea);
    form.resize(form.width() + 100, form.height() + 50);
    // Delivers pending layout work before the sizes are read. The creation area gains in both
    // directions, 420 + 100 by 218 + 50, while the panel grows in width only.
    QApplication::processEvents();
    EXPECT_EQ(layoutArea->size(), QSize(520, 268));
    EXPECT_EQ(widgetPanel->size(), QSize(520, 81));
}

TEST_F(MainWindowTest, CaptionsAndTabOrder) {
    EXPECT_EQ(widgetGroup->title(), "Widget");
    EXPECT_EQ(classLabel->text(), "&Class name:");
    EXPECT_EQ(textLabel->text(), "&Text/Caption:");
    EXPECT_EQ(deleteButton->text(), "&Delete");
    EXPECT_EQ(renameButton->text(), "change name");
    EXPECT_EQ(classLabel->buddy(), classList);
    EXPECT_EQ(textLabel->buddy(), textField);

    // The focus chain is a ring that also links widgets Tab skips, such as labels, so these are
    // filtered out. The loop tests at its end because it starts on classList itself.
    QList<QWidget*> chain;
    QWidget* next = classList;
    do {
        if (next->focusPolicy() & Qt::TabFocus)
            chain << next;
        next = next->nextInFocusChain();
    } while (next != classList);
    EXPECT_EQ(chain, (QList<QWidget*>{classList, textField, deleteButton, renameButton}));
}

TEST_F(MainWindowTest, LabelAcceleratorsMoveTheFocus) {
    form.show();
    // Shortcuts act only in the active window. T and C are the letters marked in the two captions,
    // and each label passes the focus on to its buddy.
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), textField);
    QTest::keyClick(&form, Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), classList);
}

TEST_F(MainWindowTest, MenuBarHoldsTheListedEntries) {
    EXPECT_EQ(Captions(form.menuBar()->actions()),
              (QStringList{"&File", "&Edit", "&View", "Test", "Test &in", "&Refresh"}));
    // Every output's command, in the table's order, between the layout's and Exit.
    QStringList fileEntries{"&New",  "&Open...",    "Open &Recent",
                            "&Save", "Save &As...", "Re&cover Unsaved Layout..."};
    // The caption is passed with its length, so no terminating zero is needed.
    for (const Output& output : Outputs)
        fileEntries << QString::fromLatin1(output.Caption.data(), qsizetype(output.Caption.size()));
    fileEntries << "&Exit";
    EXPECT_EQ(Captions(fileMenu->actions()), fileEntries);
    EXPECT_EQ(testAction->menu(), nullptr);
    EXPECT_EQ(refreshAction->menu(), nullptr);
    const auto* testIn = form.findChild<QMenu*>(QStringLiteral("TestIn1"));
    ASSERT_NE(testIn, nullptr);
    EXPECT_EQ(form.menuBar()->actions()[4], testIn->menuAction());
    EXPECT_EQ(Captions(testIn->actions()),
              (QStringList{"&Motif", "&Athena", "&Tk", "Motif (&UIL)"}));
}

// The drop-down is a window of its own, so the bar's font does not reach it: both
// must be given the same one, also a menu added later.
TEST_F(MainWindowTest, MenuBarAndItsMenusShareOneRegularFont) {
    const QFont bar = form.menuBar()->font();
    // The window's font is bold and children inherit it, so the bar passes only with a font set of
    // its own.
    EXPECT_FALSE(bar.bold());
    EXPECT_EQ(fileMenu->font().toString(), bar.toString());
    EXPECT_EQ(form.menuBar()->addMenu(QStringLiteral("Later"))->font().toString(), bar.toString());
}

TEST_F(MainWindowTest, ClassListDropDownRowsAreThirteenPixelsApart) {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    classList->showPopup();
    const QAbstractItemView& rows = *classList->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(rows.window()));
    const QAbstractItemModel& entries = *classList->model();
    for (int row = 1; row < entries.rowCount(); ++row)
        EXPECT_EQ(rows.visualRect(entries.index(row, 0)).top() -
                      rows.visualRect(entries.index(row - 1, 0)).top(),
                  13)
            << "row " << row;
    EXPECT_EQ(rows.visualRect(entries.index(0, 0)).height(), 13);
    classList->hidePopup();
}

TEST_F(MainWindowTest, EnterInTheTextFieldTriggersNothing) {
    textField->setText("Typed");
    QTest::keyClick(textField, Qt::Key_Return);
    EXPECT_EQ(textField->text(), "Typed");
    EXPECT_TRUE(messages.warnings.empty() && messages.confirmations.empty());
}

TEST_F(MainWindowTest, WindowFontIsBoldElevenPixelSansOfAnInstalledFace) {
    EXPECT_TRUE(form.font().bold());
    EXPECT_EQ(form.font().pixelSize(), 11);
    EXPECT_TRUE(textField->font().bold());
    EXPECT_FALSE(form.font().family().isEmpty());
    // QFont holds the family asked for and QFontInfo the one really used; they agree only if the
    // face is installed and nothing was substituted.
    EXPECT_EQ(QFontInfo(form.font()).family(), form.font().family());
}

TEST_F(MainWindowTest, ExitAnsweredNoKeepsRunningYesEndsWithOne) {
    // Answered inside a running loop: an Exit that quit whatever the answer would end
    // it with 1 before the window is closed.
    form.show();
    messages.answer = false;
    QTimer::singleShot(0, exitAction, [this] {
        exitAction->trigger();
        // Closing is put off to a later pass of the loop. If the trigger had already quit, exec
        // would have returned 1 by then; otherwise closing the last window ends it with 0.
        QTimer::singleShot(0, &form, &QWidget::close);
    });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_EQ(messages.confirmations, std::vector<std::string>{"Are you sure"});
    messages.answer = true;
    QTimer::singleShot(0, exitAction, &QAction::trigger);
    EXPECT_EQ(QApplication::exec(), 1);
}

TEST_F(MainWindowTest, ClosingTheWindowEndsWithZero) {
    form.show();
    QTimer::singleShot(0, &form, &QWidget::close);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(messages.confirmations.empty());
}

// Start-up in a working directory whose bitmaps are missing or broken.
struct BitmapFailureTest : testing::Test {
    QTemporaryDir directory;
    // Taken when the fixture is constructed, before SetUp changes the directory. TearDown goes
    // back to it before the temporary directory is deleted with the fixture.
    QString previous = QDir::currentPath();

    // Each step is checked: from the wrong directory, the tests would remove the
    // bitmaps that every other test reads.
    void SetUp() override {
        // A failed ASSERT in SetUp makes GoogleTest skip the test body but still call TearDown, so
        // the tests do not damage files outside the copy.
        ASSERT_TRUE(directory.isValid());
        for (const auto& [picture, name] : BitmapFiles)
            ASSERT_TRUE(QFile::copy(QDir(previous).filePath(name), directory.filePath(name)))
                << name;
        ASSERT_TRUE(QDir::setCurrent(directory.path()));
    }
    void TearDown() override { QDir::setCurrent(previous); }
};

TEST_F(BitmapFailureTest, MissingFileIsReportedByNameAndTheWindowStillWorks) {
    // The relative name refers to the copy, since SetUp has made it the working directory. The
    // window is built after this, once the file is gone.
    QFile::remove("radio.bmp");
    FakeMessageBoxes messages;
    MainWindow form(messages);
    EXPECT_EQ(messages.errors, std::vector<std::string>{"Cannot open file radio.bmp"});
    EXPECT_EQ(Child<QComboBox>(form, "ClassList")->count(), 8);
    EXPECT_EQ(Child<QComboBox>(form, "ClassList")->currentText(), "Button");
    EXPECT_EQ(Child<QLineEdit>(form, "TextProp")->text(), "Button0");

    // The bitmaps before the failed one are loaded; drawing.bmp, after it, is not.
    for (const auto& [picture, loaded] : {std::pair{Picture::Button, true},
                                          {Picture::Check, true},
                                          {Picture::Radio, false},
                                          {Picture::Drawing, false}}) {
        // All four pictures are drawn into the same square, and any pixel that is not white counts
        // as painted. A picture that was not loaded must leave the count at 0.
        form.Canvas().StretchDraw(0, 0, 40, 40, picture);
        const QImage* raster = form.Canvas().Raster();
        int painted = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                painted += raster->pixel(x, y) != qRgb(255, 255, 255);
        EXPECT_EQ(painted > 0, loaded) << static_cast<int>(picture);
        // Paints the square over in white; what Check left there would otherwise be counted for
        // Radio.
        form.Canvas().SetPenColor(White);
        form.Canvas().Rectangle(0, 0, 40, 40);
    }
}

TEST_F(BitmapFailureTest, FileThatIsNoBitmapIsReportedAsInvalid) {
    QFile broken("button.bmp");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("not a bitmap at all");
    broken.close();
    FakeMessageBoxes messages;
    MainWindow form(messages);
    EXPECT_EQ(messages.errors, std::vector<std::string>{"Bitmap image is not valid"});
    EXPECT_EQ(Child<QLineEdit>(form, "TextProp")->text(), "Button0");
}
