/*
 * Tests the folder in which running editors keep recovery copies of their unsaved layouts. Each
 * RecoveryFolder object stands for one editor and writes its own copy; Left lists the copies whose
 * editors have ended, which the tests bring about by destroying an object or killing a child
 * process. The remaining tests cover the text shown for a copy and the choice of the default
 * folder.
 */
#include "commands/RecoveryFolder.h"
#include "layoutfile/LayoutFileIo.h"
#include "model/Build.h"
#include "support/TempDir.h"
#include <gtest/gtest.h>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

using namespace vorlentia;

namespace {

const LayoutHeader Header{420, 218, 16, 1};

WidgetList OneButton(const std::string& text) {
    WidgetList widgets;
    widgets.Append(NewBuild(20, 30, text, ClassId::Button));
    return widgets;
}

class RecoveryFolderTest : public testing::Test {
  protected:
    TempDir temp;
    // Neither of these two levels exists at first, so a Write has to create them.
    std::filesystem::path folder = temp.Path() / "state" / "vorlentia";
};

} // namespace

// An editor object dropped without Remove lets go of its lock, as a killed editor does.
TEST_F(RecoveryFolderTest, ACopyIsListedOnlyOnceItsEditorHasEnded) {
    // Held by pointer so that the test can end this editor midway while the other two go on.
    auto ended = std::make_unique<RecoveryFolder>(folder);
    RecoveryFolder running(folder);
    RecoveryFolder mine(folder);
    ended->Write(Header, OneButton("Ended"), "/home/ann/dialog.vlt");
    running.Write(Header, OneButton("Running"), "");
    mine.Write(Header, OneButton("Mine"), "");
    EXPECT_NE(ended->OwnCopy(), running.OwnCopy()) << "two editors share a copy";
    EXPECT_TRUE(mine.Left().empty()) << "a running editor's copy, or its own, is listed";

    // Taken now, because the object is gone after the reset.
    const std::filesystem::path copy = ended->OwnCopy();
    ended.reset();
    const std::vector<RecoveryCopy> left = mine.Left();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].Copy, copy);
    EXPECT_EQ(left[0].FileName, "/home/ann/dialog.vlt");
    // The time is taken a little after the write, so a few seconds of difference are allowed.
    EXPECT_LE(std::abs(std::time(nullptr) - left[0].Time), 5);
    const LayoutFile read = LoadLayoutFile(left[0].Copy.string());
    ASSERT_EQ(read.Widgets.Count(), 1u);
    EXPECT_EQ(read.Widgets[0].Text, "Ended");
    EXPECT_EQ(read.Header.DialogWidth, 420);

    RecoveryFolder::Forget(left[0]);
    EXPECT_TRUE(mine.Left().empty());
}

// The lock belongs to the process: a child that writes its copy and dies unannounced
// leaves it behind, and a child that is still running does not.
TEST_F(RecoveryFolderTest, ACopyOfAnotherProcessIsListedOnceItDies) {
    // The child sends a byte once its copy is written. Without that signal the parent could look
    // too early and find an empty list for the wrong reason.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        RecoveryFolder theirs(folder);
        theirs.Write(Header, OneButton("Theirs"), "");
        (void)!::write(ready[1], "x", 1);
        ::pause();
        ::_exit(0);
    }
    char byte;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    RecoveryFolder mine(folder);
    EXPECT_TRUE(mine.Left().empty());
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // SIGKILL lets no destructor run, so the copy stays. The wait before this line returns only
    // when the process has ended and its lock is released.
    ASSERT_EQ(mine.Left().size(), 1u);
    EXPECT_EQ(mine.Left()[0].FileName, "");
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST_F(RecoveryFolderTest, RemoveLeavesNothingAndAnEditorThatNeverWroteLeavesNoTrace) {
    { RecoveryFolder unused(folder); }
    // Creating the object touches no disk; the folder appears with the first Write.
    EXPECT_FALSE(std::filesystem::exists(folder));
    RecoveryFolder mine(folder);
    mine.Write(Header, OneButton("Mine"), "/a.vlt");
    mine.Write(Header, OneButton("Again"), "/a.vlt");
    // A second Write replaces the editor's copy instead of adding another.
    EXPECT_EQ(LoadLayoutFile(mine.OwnCopy().string()).Widgets[0].Text, "Again");
    mine.Remove();
    // The folder itself stays, but nothing may be left in it, whether a copy or a helper file.
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

TEST(RecoveryEntry, NamesTheTimeAndTheFile) {
    const std::time_t time = std::time(nullptr);
    // The expected stamp is built in local time, so the test holds in any time zone.
    std::tm local{};
    localtime_r(&time, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
    EXPECT_EQ(RecoveryEntry({"/s/1.vlt", "/home/ann/dialog.vlt", time}),
              std::string(stamp) + "  dialog.vlt (/home/ann/dialog.vlt)");
    EXPECT_EQ(RecoveryEntry({"/s/1.vlt", "", time}), std::string(stamp) + "  (no file)");
}

TEST(DefaultRecoveryFolder, FollowsXdgStateHomeElseTheHomeFolder) {
    const char* saved = std::getenv("XDG_STATE_HOME");
    // Copied at once, since the setenv calls below may invalidate the pointer from getenv.
    const std::string kept = saved ? saved : "";
    ::setenv("XDG_STATE_HOME", "/x/state", 1);
    EXPECT_EQ(DefaultRecoveryFolder(), "/x/state/vorlentia");
    ::setenv("XDG_STATE_HOME", "relative", 1);
    // A relative path is passed over and the folder under HOME is used.
    EXPECT_EQ(DefaultRecoveryFolder(),
              std::filesystem::path(std::getenv("HOME")) / ".local/state/vorlentia");
    // Puts the variable back for later tests, keeping apart one that was unset and one that was
    // empty.
    if (saved)
        ::setenv("XDG_STATE_HOME", kept.c_str(), 1);
    else
        ::unsetenv("XDG_STATE_HOME");
}
