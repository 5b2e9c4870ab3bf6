#include "app/TForm1.h"
#include "qt/BitmapFile.h"
#include "qt/canvas/CanvasView.h"
#include "support/FakeMessageBoxes.h"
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
    EXPECT_EQ(Captions(form.menuBar()->actions()), (QStringList{"&File", "Test", "&Refresh"}));
    EXPECT_EQ(Captions(form.File1->actions()),
              (QStringList{"&New", "Output MOTIF", "Output Athena", "OutPut Tcl-tk", "&Exit"}));
    EXPECT_EQ(form.Test1->menu(), nullptr);
    EXPECT_EQ(form.Refresh1->menu(), nullptr);
}

TEST_F(MainWindowTest, TclTkDoesNothing) {
    form.TextProp->setText("unchanged");
    form.OutPutTcltk1->trigger();
    EXPECT_EQ(form.TextProp->text(), "unchanged");
    EXPECT_TRUE(messages.warnings.empty() && messages.confirmations.empty() &&
                messages.errors.empty());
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
    messages.answer = false;
    form.Exit1->trigger();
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

    void SetUp() override {
        for (const auto& [picture, name] : BitmapFiles)
            QFile::copy(QDir(previous).filePath(name), directory.filePath(name));
        QDir::setCurrent(directory.path());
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
