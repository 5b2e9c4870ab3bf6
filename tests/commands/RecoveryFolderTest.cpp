/*
 * Checks the recovery copies that editors keep in a shared folder. Several RecoveryFolder objects
 * on one path stand for several editors, and destroying one, or killing a child process, stands
 * for an editor's end. Write stores a copy beside a .lock and a .file of the same stem, and Left
 * lists it to others only once its editor has ended. Further tests put links, FIFOs and an
 * oversized file in the place of those files, and two check the line shown for a copy and the
 * default folder.
 */
#include "commands/RecoveryFolder.h"
#include "layoutfile/LayoutFileIo.h"
#include "model/Build.h"
#include "support/TempDir.h"
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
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
    // The copy an ended editor left, written `age` seconds ago.
    std::filesystem::path LeftCopy(const std::string& text, const std::string& fileName,
                                   int age = 0) {
        // The object ends with this function and lets go of its lock; otherwise the copy would
        // count as a running editor's and not be listed.
        RecoveryFolder ended(folder);
        ended.Write(Header, OneButton(text), fileName);
        // Set after Write, which would give the file a new time, so a test gets a copy an hour old
        // (age 3600) without waiting.
        const timespec times[2] = {{std::time(nullptr) - age, 0}, {std::time(nullptr) - age, 0}};
        EXPECT_EQ(::utimensat(AT_FDCWD, ended.OwnCopy().c_str(), times, 0), 0);
        return ended.OwnCopy();
    }

    // Must stay above folder, whose initialiser reads it: members are set up in the order they are
    // declared.
    TempDir temp;
    std::filesystem::path folder = temp.Path() / "state" / "vorlentia";
};

// The path comes by value, so the caller's is unchanged: 1-2.vlt with .lock gives 1-2.lock.
std::filesystem::path With(std::filesystem::path copy, const char* suffix) {
    return copy.replace_extension(suffix);
}

// The old file goes first, as mkfifo and create_symlink fail on a name that exists.
void Replace(const std::filesystem::path& path, const std::function<void()>& make) {
    std::filesystem::remove(path);
    make();
}

} // namespace

// An editor object dropped without Remove lets go of its lock, as a killed editor does.
TEST_F(RecoveryFolderTest, ACopyIsListedOnlyOnceItsEditorHasEnded) {
    auto ended = std::make_unique<RecoveryFolder>(folder);
    RecoveryFolder running(folder);
    RecoveryFolder mine(folder);
    ended->Write(Header, OneButton("Ended"), "/home/ann/dialog.vlt");
    running.Write(Header, OneButton("Running"), "");
    mine.Write(Header, OneButton("Mine"), "");
    EXPECT_NE(ended->OwnCopy(), running.OwnCopy()) << "two editors share a copy";
    EXPECT_TRUE(mine.Left().empty()) << "a running editor's copy, or its own, is listed";

    const std::filesystem::path copy = ended->OwnCopy();
    ended.reset();
    const std::vector<RecoveryCopy> left = mine.Left();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].Copy, copy);
    EXPECT_EQ(left[0].FileName, "/home/ann/dialog.vlt");
    EXPECT_LE(std::abs(std::time(nullptr) - left[0].Time), 5);
    const LayoutFile read = LoadLayoutFile(left[0].Copy.string());
    ASSERT_EQ(read.Widgets.Count(), 1u);
    EXPECT_EQ(read.Widgets[0].Text, "Ended");
    EXPECT_EQ(read.Header.DialogWidth, 420);

    RecoveryFolder::Forget(left[0]);
    EXPECT_TRUE(mine.Left().empty());
}

// Two editors whose copies would share a name (one process number, one microsecond)
// must neither wait on each other's lock nor write into each other's copy.
TEST_F(RecoveryFolderTest, AnEditorWhoseNameIsTakenWritesACopyOfItsOwn) {
    RecoveryFolder mine(folder);
    const std::filesystem::path taken = mine.OwnCopy();
    std::filesystem::create_directories(folder);
    // A descriptor of its own stands for the other editor: flock belongs to the open file, so it
    // excludes others even within one process. It stays locked through the checks, so a Write that
    // waited for it would hang.
    const int theirs = ::open(With(taken, ".lock").c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(theirs, 0);
    ASSERT_EQ(::flock(theirs, LOCK_EX), 0);

    mine.Write(Header, OneButton("Mine"), "");
    EXPECT_NE(mine.OwnCopy(), taken);
    EXPECT_EQ(LoadLayoutFile(mine.OwnCopy().string()).Widgets[0].Text, "Mine");
    EXPECT_FALSE(std::filesystem::exists(taken));
    ::close(theirs);
}

// The lock belongs to the process: a child that writes its copy and dies unannounced
// leaves it behind, and a child that is still running does not.
TEST_F(RecoveryFolderTest, ACopyOfAnotherProcessIsListedOnceItDies) {
    // The child sends one byte after its Write, so the parent's read returns once the copy is
    // there and no sleep is needed.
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
    // waitpid has returned by now, so the kernel has closed the child's files and dropped its lock
    // with them; SIGKILL let no destructor run.
    ASSERT_EQ(mine.Left().size(), 1u);
    EXPECT_EQ(mine.Left()[0].FileName, "");
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST_F(RecoveryFolderTest, RemoveLeavesNothingAndAnEditorThatNeverWroteLeavesNoTrace) {
    { RecoveryFolder unused(folder); }
    EXPECT_FALSE(std::filesystem::exists(folder));
    RecoveryFolder mine(folder);
    mine.Write(Header, OneButton("Mine"), "/a.vlt");
    mine.Write(Header, OneButton("Again"), "/a.vlt");
    EXPECT_EQ(LoadLayoutFile(mine.OwnCopy().string()).Widgets[0].Text, "Again");
    mine.Remove();
    // is_empty throws if the folder is missing, so Remove has to leave the folder itself while
    // taking every file of the two writes.
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

// The copies are written as 60, 0 and 3600 seconds old, so neither the order of writing nor its
// reverse gives the expected one.
TEST_F(RecoveryFolderTest, TheLatestCopyComesFirst) {
    LeftCopy("Middle", "/m.vlt", 60);
    LeftCopy("Latest", "/l.vlt", 0);
    LeftCopy("Oldest", "/o.vlt", 3600);
    RecoveryFolder mine(folder);
    std::vector<std::string> order;
    for (const RecoveryCopy& copy : mine.Left())
        order.push_back(copy.FileName);
    EXPECT_EQ(order, (std::vector<std::string>{"/l.vlt", "/m.vlt", "/o.vlt"}));
}

// What no editor writes there is read without waiting, in bounded memory and never
// through a link: a copy whose file name cannot be read is listed without one, and a
// copy that is a link is not listed.
TEST_F(RecoveryFolderTest, HostileFilesNeitherStopTheListNorLeadOutOfTheFolder) {
    // A layout that loads, so that the link to it below is left out for being a link and not for
    // what it holds.
    const std::filesystem::path outside = temp.Path() / "outside.vlt";
    SaveLayoutFile(outside.string(), Header, OneButton("Outside"));
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> spoil;
        std::string fileName = "";
    };
    const Case cases[] = {
        {"a FIFO as the file name",
         [](const std::filesystem::path& copy) {
             // A plain open of a FIFO for reading waits for a writer, and none comes.
             Replace(With(copy, ".file"), [&] { ::mkfifo(With(copy, ".file").c_str(), 0600); });
         }},
        {"a FIFO as the lock",
         [](const std::filesystem::path& copy) {
             Replace(With(copy, ".lock"), [&] { ::mkfifo(With(copy, ".lock").c_str(), 0600); });
         },
         "/home/ann/dialog.vlt"},
        {"a file name linked to /dev/zero",
         [](const std::filesystem::path& copy) {
             Replace(With(copy, ".file"),
                     [&] { std::filesystem::create_symlink("/dev/zero", With(copy, ".file")); });
         }},
        {"a file name linked out of the folder",
         [&](const std::filesystem::path& copy) {
             Replace(With(copy, ".file"),
                     [&] { std::filesystem::create_symlink(outside, With(copy, ".file")); });
         }},
        {"a 3 GB sparse file name",
         [](const std::filesystem::path& copy) {
             // Grows the file to 3,221,225,472 bytes without filling the disk. The name still
             // stands at its start, yet the listing must drop it whole rather than cut it.
             std::filesystem::resize_file(With(copy, ".file"), 3LL << 30);
         }},
    };
    for (const auto& [what, spoil, fileName] : cases) {
        SCOPED_TRACE(what);
        // The spoiled copy of the row before would be listed as well. LeftCopy makes the folder
        // anew, so the link can be added only after it.
        std::filesystem::remove_all(folder);
        spoil(LeftCopy("Kept", "/home/ann/dialog.vlt"));
        std::filesystem::create_symlink(outside, folder / "1-2.vlt");
        RecoveryFolder mine(folder);
        const std::vector<RecoveryCopy> left = mine.Left();
        ASSERT_EQ(left.size(), 1u);
        EXPECT_EQ(LoadLayoutFile(left[0].Copy.string()).Widgets[0].Text, "Kept");
        EXPECT_EQ(left[0].FileName, fileName);
    }
}

// The expected stamp is in local time, followed by the short name and the full path. In both, a
// line break has to become a backslash and an n, and byte 1 an escape of six characters.
TEST(RecoveryEntry, NamesTheTimeAndTheFile) {
    const std::time_t time = std::time(nullptr);
    std::tm local{};
    localtime_r(&time, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
    EXPECT_EQ(RecoveryEntry({"/s/1.vlt", "/home/ann/dialog.vlt", time}),
              std::string(stamp) + "  dialog.vlt (/home/ann/dialog.vlt)");
    EXPECT_EQ(RecoveryEntry({"/s/1.vlt", "", time}), std::string(stamp) + "  (no file)");
    // One entry is one line, whatever the name holds.
    EXPECT_EQ(RecoveryEntry({"/s/1.vlt", "/home/ann/two\nlines\t\x01.vlt", time}),
              std::string(stamp) +
                  "  two\\nlines\\t\\u0001.vlt (/home/ann/two\\nlines\\t\\u0001.vlt)");
}

TEST(DefaultRecoveryFolder, FollowsXdgStateHomeElseTheHomeFolder) {
    const char* saved = std::getenv("XDG_STATE_HOME");
    // Copied because setenv may leave the pointer from getenv stale; saved itself then only tells
    // set from unset, so that the end can restore either.
    const std::string kept = saved ? saved : "";
    ::setenv("XDG_STATE_HOME", "/x/state", 1);
    EXPECT_EQ(DefaultRecoveryFolder(), "/x/state/vorlentia");
    ::setenv("XDG_STATE_HOME", "relative", 1);
    // A relative path is passed over, so HOME decides; it must be set, as a path cannot be made
    // from a null pointer.
    EXPECT_EQ(DefaultRecoveryFolder(),
              std::filesystem::path(std::getenv("HOME")) / ".local/state/vorlentia");
    if (saved)
        ::setenv("XDG_STATE_HOME", kept.c_str(), 1);
    else
        ::unsetenv("XDG_STATE_HOME");
}

// A lock planted as a link would have the editor make a file wherever it points.
TEST_F(RecoveryFolderTest, ALockThatIsALinkIsLeftAloneAndMakesNothingOutsideTheFolder) {
    RecoveryFolder mine(folder);
    const std::filesystem::path planted = mine.OwnCopy();
    std::filesystem::create_directories(folder);
    const std::filesystem::path outside = temp.Path() / "outside";
    // The link points at nothing, so opening it with O_CREAT would make the file outside. It is
    // planted before Write, under the name OwnCopy already gives.
    std::filesystem::create_symlink(outside, With(planted, ".lock"));
    mine.Write(Header, OneButton("Mine"), "/a.vlt");
    EXPECT_NE(mine.OwnCopy(), planted);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(outside)));
    EXPECT_TRUE(std::filesystem::is_symlink(With(planted, ".lock")));
}
