// What a desktop editor does around its files: asking before unsaved changes are
// lost, the recovery copy, the file dialogs' folders and the recent files.
#include "app/MainWindow.h"
#include "commands/RecoveryFolder.h"
#include "commands/RecoveryPlan.h"
#include "layoutfile/LayoutFileIo.h"
#include "outputs/Outputs.h"
#include "qt/canvas/CanvasView.h"
#include "support/Child.h"
#include "support/FakeMessageBoxes.h"
#include "support/NextModal.h"
#include "support/TempDir.h"
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>

using namespace vorlentia;
using namespace std::chrono_literals;

namespace {

const std::string OneButton =
    "{\n  \"format\": \"Vorlentia layout\",\n  \"version\": 1,\n"
    "  \"dialog\": {\"width\": 420, \"height\": 218},\n  \"textHeight\": 16,\n"
    "  \"widgetCounter\": 1,\n  \"widgets\": [\n    {\"class\": \"Button\", \"text\": \"Ok\", "
    "\"left\": 20, \"top\": 20, \"width\": 36, \"height\": 30}\n  ]\n}\n";

QString Q(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

QStringList Captions(const QMenu& menu) {
    QStringList captions;
    for (const QAction* action : menu.actions())
        captions.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    return captions;
}

constexpr int StillRunning = -77;

// One running editor; dropping it without closing is how a killed editor ends.
struct Running {
    FakeMessageBoxes messages;
    MainWindow form{messages};

    Running() {
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    // Closes the window as the window system asks to. The editor ends its event loop
    // then, which leaves a mark that makes every later modal loop return at once; a
    // run of the application's own loop clears it.
    bool Close() {
        const bool closed = form.close();
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QApplication::exec();
        return closed;
    }
    // The code the application's loop ends with when the action runs in it, or
    // StillRunning when it goes on.
    int ExitCode(const char* action) {
        QTimer::singleShot(0, Get<QAction>(action), &QAction::trigger);
        QTimer giveUp;
        giveUp.setSingleShot(true);
        QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(StillRunning); });
        giveUp.start(300);
        return QApplication::exec();
    }
    template <class Control> Control* Get(const char* name) { return Child<Control>(form, name); }
    void Click(int x, int y) {
        QTest::mouseClick(Get<CanvasView>("Image1"), Qt::LeftButton, {}, QPoint(x, y));
    }
    // What File > Open... or Save As... shows, from the dialog's own state (the folder its
    // list shows: empty for the list of file systems); then cancelled.
    struct Shown {
        QString folder;
        QStringList selected;
        QStringList filters;
        QString title;
    };
    Shown Dialog(const char* action) {
        Shown shown;
        const AnswerNextModal answer([&](QWidget& modal) {
            auto* dialog = qobject_cast<QFileDialog*>(&modal);
            ASSERT_NE(dialog, nullptr);
            shown = {dialog->findChild<QFileSystemModel*>()->rootPath(), dialog->selectedFiles(),
                     dialog->nameFilters(), dialog->windowTitle()};
            dialog->reject();
        });
        Get<QAction>(action)->trigger();
        return shown;
    }
    QMenu& RecentMenu() {
        emit Get<QMenu>("File1")->aboutToShow();
        return *Get<QMenu>("OpenRecent1");
    }
};

class DesktopForm : public testing::Test {
  protected:
    DesktopForm() {
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Vorlentia"),
                  QStringLiteral("Vorlentia"))
            .remove(QStringLiteral("files"));
        std::filesystem::remove_all(DefaultRecoveryFolder());
        std::filesystem::create_directories(dir.Path() / "a");
        std::filesystem::create_directories(dir.Path() / "b");
        WriteFile(dialogFile, OneButton);
    }

    TempDir dir;
    std::filesystem::path dialogFile = dir.Path() / "a" / "dialog.vlt";
};

std::size_t LeftCopies() {
    std::size_t count = 0;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(DefaultRecoveryFolder(), ignored))
        count += entry.path().extension() == ".vlt";
    return count;
}

// The copy in the recovery folder, or none; the tests leave one at most.
std::filesystem::path LeftCopy() {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(DefaultRecoveryFolder(), ignored))
        if (entry.path().extension() == ".vlt")
            return entry.path();
    return {};
}

struct CloseCase {
    const char* name;
    SaveAnswer answer;
    bool closes;
    bool saved;
    // This editor's own, brought up to date when it ends with changes unsaved.
    std::size_t copiesLeft;
};

class CloseWithChanges : public DesktopForm, public testing::WithParamInterface<CloseCase> {};

} // namespace

TEST_P(CloseWithChanges, AsksToSaveThemToTheFile) {
    Running editor;
    editor.form.OpenLayoutFile(dialogFile);
    editor.Click(200, 100);
    editor.messages.saveAnswer = GetParam().answer;
    EXPECT_EQ(editor.Close(), GetParam().closes);
    EXPECT_EQ(editor.messages.saveQuestions,
              (std::vector<std::string>{"Save changes to dialog.vlt?"}));
    EXPECT_EQ(editor.form.isVisible(), !GetParam().closes);
    const LayoutFile file = LoadLayoutFile(dialogFile);
    EXPECT_EQ(file.Widgets.Count(), GetParam().saved ? 2u : 1u);
    EXPECT_TRUE(editor.messages.errors.empty());
    EXPECT_EQ(LeftCopies(), GetParam().copiesLeft);
}

INSTANTIATE_TEST_SUITE_P(Answers, CloseWithChanges,
                         testing::Values(CloseCase{"Save", SaveAnswer::Save, true, true, 0},
                                         CloseCase{"Discard", SaveAnswer::Discard, true, false, 1},
                                         CloseCase{"Cancel", SaveAnswer::Cancel, false, false, 0}),
                         [](const testing::TestParamInfo<CloseCase>& info) {
                             return info.param.name;
                         });

TEST_F(DesktopForm, ASaveThatFailsOnClosingKeepsTheEditor) {
    Running editor;
    editor.form.OpenLayoutFile(dialogFile);
    editor.Click(200, 100);
    std::filesystem::remove_all(dir.Path() / "a");
    editor.messages.saveAnswer = SaveAnswer::Save;
    EXPECT_FALSE(editor.Close());
    EXPECT_TRUE(editor.form.isVisible());
    ASSERT_EQ(editor.messages.errors.size(), 1u);
    EXPECT_EQ(editor.messages.errors[0].rfind("Cannot save " + dialogFile.string() + ": ", 0), 0u)
        << editor.messages.errors[0];
    EXPECT_EQ(editor.form.windowTitle(), "*dialog.vlt - Vorlentia");
}

// Without a file, or with nothing unsaved, nothing is asked, as ever.
TEST_F(DesktopForm, ClosingAsksNothingWithoutAFileOrWithoutChanges) {
    Running unsaved;
    unsaved.Click(200, 100);
    EXPECT_TRUE(unsaved.Close());
    Running clean;
    clean.form.OpenLayoutFile(dialogFile);
    EXPECT_TRUE(clean.Close());
    EXPECT_TRUE(unsaved.messages.saveQuestions.empty());
    EXPECT_TRUE(clean.messages.saveQuestions.empty());
}

// File > Exit asks about the changes only once "Are you sure" is answered Yes.
TEST_F(DesktopForm, ExitAsksAboutChangesAfterAreYouSure) {
    Running editor;
    editor.form.OpenLayoutFile(dialogFile);
    editor.Click(200, 100);
    editor.messages.answer = false;
    EXPECT_EQ(editor.ExitCode("Exit1"), StillRunning);
    EXPECT_TRUE(editor.messages.saveQuestions.empty());
    editor.messages.answer = true;
    editor.messages.saveAnswer = SaveAnswer::Cancel;
    EXPECT_EQ(editor.ExitCode("Exit1"), StillRunning);
    EXPECT_EQ(editor.messages.saveQuestions,
              (std::vector<std::string>{"Save changes to dialog.vlt?"}));
    editor.messages.saveAnswer = SaveAnswer::Discard;
    EXPECT_EQ(editor.ExitCode("Exit1"), 1);
    EXPECT_EQ(LoadLayoutFile(dialogFile).Widgets.Count(), 1u);
}

// Closed without a file (nothing is asked) the copy stays; a second editor brings it
// back as an unsaved layout and takes it over.
TEST_F(DesktopForm, ACopyLeftByAnEditorIsRecoveredInTheNext) {
    auto first = std::make_unique<Running>();
    EXPECT_FALSE(first->Get<QAction>("RecoverUnsaved1")->isEnabled());
    first->Click(20, 20);
    first->Click(200, 100);
    EXPECT_TRUE(first->Close());
    const std::vector<Build> composed(first->form.Model().Widgets.All().begin(),
                                      first->form.Model().Widgets.All().end());
    first.reset();

    Running second;
    QAction* recover = second.Get<QAction>("RecoverUnsaved1");
    ASSERT_TRUE(recover->isEnabled());
    QStringList listed;
    {
        const AnswerNextModal answer([&](QWidget& modal) {
            auto* list = modal.findChild<QListWidget*>(QStringLiteral("Choices"));
            ASSERT_NE(list, nullptr);
            for (int row = 0; row < list->count(); ++row)
                listed.append(list->item(row)->text());
            qobject_cast<QDialog*>(&modal)->accept();
        });
        recover->trigger();
    }
    ASSERT_EQ(listed.size(), 1) << (second.messages.errors.empty() ? ""
                                                                   : second.messages.errors[0]);
    EXPECT_TRUE(listed[0].endsWith(QStringLiteral("  (no file)"))) << listed[0].toStdString();
    const std::vector<Build> recovered(second.form.Model().Widgets.All().begin(),
                                       second.form.Model().Widgets.All().end());
    EXPECT_EQ(recovered, composed);
    EXPECT_EQ(second.form.windowTitle(), "Vorlentia");
    EXPECT_TRUE(second.messages.errors.empty());
    // Taken over: the old copy has gone, this editor's own holds the layout.
    ASSERT_EQ(LeftCopies(), 1u);
    EXPECT_EQ(LoadLayoutFile(LeftCopy().string()).Widgets.Count(), composed.size());
    emit second.Get<QMenu>("File1")->aboutToShow();
    EXPECT_FALSE(recover->isEnabled());
    // Unsaved: Open asks before it replaces the layout.
    second.Get<QAction>("Open1")->trigger();
    EXPECT_EQ(second.messages.confirmations, (std::vector<std::string>{"Are you sure"}));
}

// A copy made a link after the list was shown is refused when chosen, not read through
// the link; the layout stays as it was.
TEST_F(DesktopForm, ACopyThatIsALinkWhenChosenIsNotReadThroughIt) {
    {
        Running first;
        first.Click(20, 20);
        EXPECT_TRUE(first.Close());
    }
    Running second;
    {
        const AnswerNextModal answer([&](QWidget& modal) {
            for (const auto& entry : std::filesystem::directory_iterator(DefaultRecoveryFolder()))
                if (entry.path().extension() == ".vlt") {
                    std::filesystem::remove(entry.path());
                    std::filesystem::create_symlink(dialogFile, entry.path());
                }
            qobject_cast<QDialog*>(&modal)->accept();
        });
        second.Get<QAction>("RecoverUnsaved1")->trigger();
    }
    ASSERT_EQ(second.messages.errors.size(), 1u);
    EXPECT_NE(second.messages.errors[0].find("a symbolic link"), std::string::npos)
        << second.messages.errors[0];
    EXPECT_EQ(second.form.Model().Widgets.Count(), 0u);
}

// A clean save and New answered Yes remove the copy; so does a clean close.
TEST_F(DesktopForm, TheCopyGoesOnceNothingIsUnsaved) {
    Running editor;
    editor.form.OpenLayoutFile(dialogFile);
    editor.Click(200, 100);
    QTest::qWait(int(RecoveryPlan::Interval.count()) + 300);
    const std::filesystem::path copy = LeftCopy();
    ASSERT_FALSE(copy.empty()) << "no copy after an interval";
    editor.Get<QAction>("Save1")->trigger();
    EXPECT_FALSE(std::filesystem::exists(copy));

    editor.Click(300, 100);
    QTest::qWait(int(RecoveryPlan::Interval.count()) + 300);
    ASSERT_TRUE(std::filesystem::exists(copy));
    editor.messages.answer = true;
    editor.Get<QAction>("New1")->trigger();
    EXPECT_FALSE(std::filesystem::exists(copy));
    EXPECT_EQ(LeftCopies(), 0u);
}

// A thousand motions of a resize drag over more than one interval: every write of the
// copy (a new file renamed into place) comes a whole interval after the one before.
TEST_F(DesktopForm, AnInputStormWritesTheCopyAtMostOnceAnInterval) {
    Running editor;
    editor.Click(100, 100);
    auto* canvas = editor.Get<CanvasView>("Image1");
    QTest::mousePress(canvas, Qt::RightButton, {}, QPoint(110, 110));
    std::vector<std::chrono::steady_clock::time_point> writes;
    ino_t seen = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int event = 0; event < 1000; ++event) {
        QMouseEvent move(QEvent::MouseMove, QPointF(110 + event % 50, 110 + event % 30),
                         canvas->mapToGlobal(QPointF(110 + event % 50, 110 + event % 30)),
                         Qt::NoButton, Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(canvas, &move);
        QApplication::processEvents();
        struct stat status {};
        if (::stat(LeftCopy().c_str(), &status) == 0 && status.st_ino != seen) {
            seen = status.st_ino;
            writes.push_back(std::chrono::steady_clock::now());
        }
        std::this_thread::sleep_for(5ms);
    }
    const auto storm = std::chrono::steady_clock::now() - start;
    QTest::mouseRelease(canvas, Qt::RightButton, {}, QPoint(120, 120));
    ASSERT_GT(storm, RecoveryPlan::Interval) << "the storm was too short to show anything";
    EXPECT_GE(writes.size(), 1u);
    EXPECT_LE(writes.size(), std::size_t(storm / RecoveryPlan::Interval) + 1);
    // Each write is seen within one event of it, 5 ms and the event's work.
    for (std::size_t i = 1; i < writes.size(); ++i)
        EXPECT_GE(writes[i] - writes[i - 1], RecoveryPlan::Interval - 100ms) << "write " << i;
}

TEST_F(DesktopForm, TheLayoutDialogsStartInTheFilesFolderAndOfferItsName) {
    Running editor;
    editor.form.OpenLayoutFile(dialogFile);
    const Running::Shown open = editor.Dialog("Open1");
    EXPECT_EQ(open.folder, Q(dir.Path() / "a"));
    EXPECT_EQ(open.filters, (QStringList{"Vorlentia layout (*.vlt)", "All files (*)"}));
    const Running::Shown saveAs = editor.Dialog("SaveAs1");
    EXPECT_EQ(saveAs.folder, Q(dir.Path() / "a"));
    EXPECT_EQ(saveAs.selected, QStringList{Q(dialogFile)});
    EXPECT_EQ(saveAs.filters, (QStringList{"Vorlentia layout (*.vlt)", "All files (*)"}));
}

// Without a file the dialogs start in the folder used last, in this run or one before.
TEST_F(DesktopForm, WithoutAFileTheDialogsStartInTheFolderUsedLast) {
    WriteFile(dir.Path() / "b" / "other.vlt", OneButton);
    {
        Running editor;
        editor.form.OpenLayoutFile(dialogFile);
        editor.form.OpenLayoutFile(dir.Path() / "b" / "other.vlt");
        editor.messages.answer = true;
        editor.Get<QAction>("New1")->trigger();
        EXPECT_EQ(editor.Dialog("SaveAs1").folder, Q(dir.Path() / "b"));
    }
    Running next;
    EXPECT_EQ(next.Dialog("Open1").folder, Q(dir.Path() / "b"));
    const Running::Shown saveAs = next.Dialog("SaveAs1");
    EXPECT_EQ(saveAs.folder, Q(dir.Path() / "b"));
}

// A first run, or one whose folder has gone since: the dialogs start in the working
// folder, and Save As offers a name.
TEST_F(DesktopForm, WithoutAFileOrAFolderTheDialogsStartInTheWorkingFolder) {
    const QString working = Q(std::filesystem::current_path());
    for (const bool folderGone : {false, true}) {
        if (folderGone) {
            Running before;
            before.form.OpenLayoutFile(dialogFile);
            std::filesystem::remove_all(dir.Path() / "a");
        }
        Running editor;
        EXPECT_EQ(editor.Dialog("Open1").folder, working) << "folder gone: " << folderGone;
        const Running::Shown saveAs = editor.Dialog("SaveAs1");
        EXPECT_EQ(saveAs.folder, working) << "folder gone: " << folderGone;
        EXPECT_EQ(saveAs.selected, QStringList{working + "/dialog.vlt"})
            << "folder gone: " << folderGone;
    }
}

TEST_F(DesktopForm, EachOutputDialogIsTitledByItsCommand) {
    Running editor;
    for (const Output& output : Outputs) {
        const Running::Shown shown = editor.Dialog(std::string(output.EntryName).c_str());
        EXPECT_EQ(shown.title,
                  QString::fromLatin1(output.Caption.data(), qsizetype(output.Caption.size())));
        EXPECT_EQ(shown.filters.size(), 1) << output.Caption;
    }
}

// The latest first, remembered in the next run; one no longer there goes when chosen.
TEST_F(DesktopForm, OpenRecentListsTheLatestFilesAcrossRuns) {
    const std::filesystem::path other = dir.Path() / "b" / "other.vlt";
    WriteFile(other, OneButton);
    {
        Running editor;
        EXPECT_EQ(Captions(editor.RecentMenu()), (QStringList{"-", "&Clear Menu"}));
        editor.form.OpenLayoutFile(dialogFile);
        editor.form.OpenLayoutFile(other);
        editor.form.OpenLayoutFile(dialogFile);
        EXPECT_EQ(Captions(editor.RecentMenu()),
                  (QStringList{Q(dialogFile), Q(other), "-", "&Clear Menu"}));
    }
    Running next;
    QMenu& recent = next.RecentMenu();
    ASSERT_EQ(Captions(recent), (QStringList{Q(dialogFile), Q(other), "-", "&Clear Menu"}));
    recent.actions()[1]->trigger();
    EXPECT_EQ(next.form.windowTitle(), "other.vlt - Vorlentia");

    std::filesystem::remove(dialogFile);
    next.RecentMenu().actions()[1]->trigger();
    ASSERT_EQ(next.messages.errors.size(), 1u);
    EXPECT_EQ(next.messages.errors[0], "Cannot open " + dialogFile.string() + ": File not found");
    EXPECT_EQ(Captions(next.RecentMenu()), (QStringList{Q(other), "-", "&Clear Menu"}));

    next.RecentMenu().actions().back()->trigger();
    EXPECT_EQ(Captions(next.RecentMenu()), (QStringList{"-", "&Clear Menu"}));
}

TEST_F(DesktopForm, OpenRecentShowsEightEntriesOfAListEditedByHand) {
    QStringList files;
    for (int file = 0; file < 10'000; ++file)
        files.append(QStringLiteral("/layouts/%1.vlt").arg(file));
    QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Vorlentia"),
              QStringLiteral("Vorlentia"))
        .setValue(QStringLiteral("files/recent"), files);
    Running editor;
    EXPECT_EQ(Captions(editor.RecentMenu()), files.first(8) + QStringList({"-", "&Clear Menu"}));
}

// Only a file that has gone leaves the list: one that is there but cannot be read stays,
// to be mended and opened again.
TEST_F(DesktopForm, AnEntryWhoseFileCannotBeReadStaysInOpenRecent) {
    Running editor;
    editor.form.OpenLayoutFile(dialogFile);
    editor.messages.answer = true;
    editor.Get<QAction>("New1")->trigger();
    WriteFile(dialogFile, "{");
    editor.RecentMenu().actions()[0]->trigger();
    ASSERT_EQ(editor.messages.errors.size(), 1u);
    EXPECT_EQ(editor.messages.errors[0].rfind("Cannot open " + dialogFile.string() + ":", 0), 0u)
        << editor.messages.errors[0];
    EXPECT_EQ(editor.form.Model().Widgets.Count(), 0u);
    EXPECT_EQ(Captions(editor.RecentMenu()), (QStringList{Q(dialogFile), "-", "&Clear Menu"}));
}

// With unsaved changes an entry of Open Recent asks first, as Open does.
TEST_F(DesktopForm, OpenRecentAsksFirstWhenThereAreUnsavedChanges) {
    Running editor;
    editor.form.OpenLayoutFile(dialogFile);
    editor.Click(200, 100);
    editor.messages.answer = false;
    editor.RecentMenu().actions()[0]->trigger();
    EXPECT_EQ(editor.messages.confirmations, (std::vector<std::string>{"Are you sure"}));
    EXPECT_EQ(editor.form.Model().Widgets.Count(), 2u);
}
