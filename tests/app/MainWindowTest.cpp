#include "app/TForm1.h"
#include "qt/BitmapFile.h"
#include "qt/canvas/CanvasView.h"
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
    while (combo.currentText() != entry)
        QTest::keyClick(&combo,
                        combo.findText(entry) > combo.currentIndex() ? Qt::Key_Down : Qt::Key_Up);
}

struct MainWindowTest : testing::Test {
    FakeMessageBoxes messages;
    TForm1 form{messages};
};

} // namespace

TEST_F(MainWindowTest, StartsWithSortedCatalogueAndFirstProposal) {
    EXPECT_EQ(Entries(*form.ClassList),
              (QStringList{"Button", "CheckBox", "Drawing Area", "Edit", "EditMultiLine", "Label",
                           "ListBox", "RadioButton"}));
    EXPECT_EQ(form.ClassList->currentText(), "Button");
    EXPECT_EQ(form.TextProp->text(), "Button0");
    EXPECT_EQ(form.Model().Widgets.Count(), 0u);
    EXPECT_FALSE(form.Model().HasSelection);
    EXPECT_EQ(form.Model().WidgetCounter, 0);
    EXPECT_FALSE(form.ClassList->isEditable());
    EXPECT_TRUE(messages.errors.empty());
}

TEST_F(MainWindowTest, EveryEntryKeepsItsControlKindThroughTheSort) {
    for (const CatalogueEntry& entry : Catalogue) {
        const int index = form.ClassList->findText(QString::fromLatin1(entry.ClassName));
        ASSERT_GE(index, 0);
        EXPECT_EQ(form.ClassList->itemData(index).toInt(), static_cast<int>(entry.ControlClass));
    }
}

TEST_F(MainWindowTest, UserPickProposesWithTheCounterAndOverwritesTheField) {
    form.TextProp->setText("typed by the user");
    UserPicks(*form.ClassList, "ListBox");
    EXPECT_EQ(form.TextProp->text(), "ListBox0");
    UserPicks(*form.ClassList, "CheckBox");
    EXPECT_EQ(form.TextProp->text(), "CheckBox0");
}

TEST_F(MainWindowTest, ProgramSelectionRaisesNoProposal) {
    form.TextProp->setText("kept");
    form.ClassList->setCurrentIndex(3);
    EXPECT_EQ(form.TextProp->text(), "kept");
}

TEST_F(MainWindowTest, ControlsStandWhereTheLayoutPutsThem) {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    struct Case {
        QWidget* control;
        QRect geometry;
    };
    const Case cases[] = {
        {form.centralWidget(), QRect(0, form.centralWidget()->y(), 420, 299)},
        {form.Panel1, QRect(0, 0, 420, 81)},
        {form.CreationArea, QRect(0, 81, 420, 218)},
        {form.Image1, QRect(1, 1, 800, 400)},
        {form.GroupBox1, QRect(8, 4, 397, 69)},
        {form.Label1, QRect(28, 20, 69, 13)},
        {form.Label4, QRect(20, 40, 79, 13)},
        {form.ClassList, QRect(104, 18, 193, 20)},
        {form.TextProp, QRect(104, 44, 193, 20)},
        {form.Button2, QRect(320, 8, 65, 25)},
        {form.Button1, QRect(304, 40, 89, 25)},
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
    EXPECT_EQ(form.Image1->parentWidget(), form.CreationArea);
    form.resize(form.width() + 100, form.height() + 50);
    QApplication::processEvents();
    EXPECT_EQ(form.CreationArea->size(), QSize(520, 268));
    EXPECT_EQ(form.Panel1->size(), QSize(520, 81));
}

TEST_F(MainWindowTest, CaptionsAndTabOrder) {
    EXPECT_EQ(form.GroupBox1->title(), "Widget");
    EXPECT_EQ(form.Label1->text(), "&Class name:");
    EXPECT_EQ(form.Label4->text(), "&Text/Caption:");
    EXPECT_EQ(form.Button2->text(), "&Delete");
    EXPECT_EQ(form.Button1->text(), "change name");
    EXPECT_EQ(form.Label1->buddy(), form.ClassList);
    EXPECT_EQ(form.Label4->buddy(), form.TextProp);

    QList<QWidget*> chain;
    QWidget* next = form.ClassList;
    do {
        if (next->focusPolicy() & Qt::TabFocus)
            chain << next;
        next = next->nextInFocusChain();
    } while (next != form.ClassList);
    EXPECT_EQ(chain, (QList<QWidget*>{form.ClassList, form.TextProp, form.Button2, form.Button1}));
}

TEST_F(MainWindowTest, LabelAcceleratorsMoveTheFocus) {
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), form.TextProp);
    QTest::keyClick(&form, Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), form.ClassList);
}

TEST_F(MainWindowTest, MenuBarHoldsTheListedEntries) {
    EXPECT_EQ(Captions(form.menuBar()->actions()),
              (QStringList{"&File", "&Edit", "&View", "Test", "&Refresh"}));
    EXPECT_EQ(Captions(form.File1->actions()),
              (QStringList{"&New", "&Open...", "&Save", "Save &As...", "Output MOTIF",
                           "Output Athena", "OutPut Tcl-tk", "&Exit"}));
    EXPECT_EQ(form.Test1->menu(), nullptr);
    EXPECT_EQ(form.Refresh1->menu(), nullptr);
}

// The drop-down is a window of its own, so the bar's font does not reach it: both
// must be given the same one, also a menu added later.
TEST_F(MainWindowTest, MenuBarAndItsMenusShareOneRegularFont) {
    const QFont bar = form.menuBar()->font();
    EXPECT_FALSE(bar.bold());
    EXPECT_EQ(form.File1->font().toString(), bar.toString());
    EXPECT_EQ(form.menuBar()->addMenu(QStringLiteral("Later"))->font().toString(), bar.toString());
}

TEST_F(MainWindowTest, ClassListDropDownRowsAreThirteenPixelsApart) {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.ClassList->showPopup();
    const QAbstractItemView& rows = *form.ClassList->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(rows.window()));
    const QAbstractItemModel& entries = *form.ClassList->model();
    for (int row = 1; row < entries.rowCount(); ++row)
        EXPECT_EQ(rows.visualRect(entries.index(row, 0)).top() -
                      rows.visualRect(entries.index(row - 1, 0)).top(),
                  13)
            << "row " << row;
    EXPECT_EQ(rows.visualRect(entries.index(0, 0)).height(), 13);
    form.ClassList->hidePopup();
}

TEST_F(MainWindowTest, EnterInTheTextFieldTriggersNothing) {
    form.TextProp->setText("Typed");
    QTest::keyClick(form.TextProp, Qt::Key_Return);
    EXPECT_EQ(form.TextProp->text(), "Typed");
    EXPECT_TRUE(messages.warnings.empty() && messages.confirmations.empty());
}

TEST_F(MainWindowTest, WindowFontIsBoldElevenPixelSansOfAnInstalledFace) {
    EXPECT_TRUE(form.font().bold());
    EXPECT_EQ(form.font().pixelSize(), 11);
    EXPECT_TRUE(form.TextProp->font().bold());
    EXPECT_FALSE(form.font().family().isEmpty());
    EXPECT_EQ(QFontInfo(form.font()).family(), form.font().family());
}

TEST_F(MainWindowTest, ExitAnsweredNoKeepsRunningYesEndsWithOne) {
    // Answered inside a running loop: an Exit that quit whatever the answer would end
    // it with 1 before the window is closed.
    form.show();
    messages.answer = false;
    QTimer::singleShot(0, form.Exit1, [this] {
        form.Exit1->trigger();
        QTimer::singleShot(0, &form, &QWidget::close);
    });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_EQ(messages.confirmations, std::vector<std::string>{"Are you sure"});
    messages.answer = true;
    QTimer::singleShot(0, form.Exit1, &QAction::trigger);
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
    QString previous = QDir::currentPath();

    // Each step is checked: from the wrong directory, the tests would remove the
    // bitmaps that every other test reads.
    void SetUp() override {
        ASSERT_TRUE(directory.isValid());
        for (const auto& [picture, name] : BitmapFiles)
            ASSERT_TRUE(QFile::copy(QDir(previous).filePath(name), directory.filePath(name)))
                << name;
        ASSERT_TRUE(QDir::setCurrent(directory.path()));
    }
    void TearDown() override { QDir::setCurrent(previous); }
};

TEST_F(BitmapFailureTest, MissingFileIsReportedByNameAndTheWindowStillWorks) {
    QFile::remove("radio.bmp");
    FakeMessageBoxes messages;
    TForm1 form(messages);
    EXPECT_EQ(messages.errors, std::vector<std::string>{"Cannot open file radio.bmp"});
    EXPECT_EQ(form.ClassList->count(), 8);
    EXPECT_EQ(form.ClassList->currentText(), "Button");
    EXPECT_EQ(form.TextProp->text(), "Button0");

    // The bitmaps before the failed one are loaded; drawing.bmp, after it, is not.
    for (const auto& [picture, loaded] : {std::pair{Picture::Button, true},
                                          {Picture::Check, true},
                                          {Picture::Radio, false},
                                          {Picture::Drawing, false}}) {
        form.Canvas().StretchDraw(0, 0, 40, 40, picture);
        const QImage* raster = form.Canvas().Raster();
        int painted = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                painted += raster->pixel(x, y) != qRgb(255, 255, 255);
        EXPECT_EQ(painted > 0, loaded) << static_cast<int>(picture);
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
    TForm1 form(messages);
    EXPECT_EQ(messages.errors, std::vector<std::string>{"Bitmap image is not valid"});
    EXPECT_EQ(form.TextProp->text(), "Button0");
}
