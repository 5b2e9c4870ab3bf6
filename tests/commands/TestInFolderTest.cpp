#include "commands/TestInFolder.h"
#include "support/TempDir.h"
#include <algorithm>
#include <csignal>
#include <gtest/gtest.h>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

using namespace vorlentia;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    return names;
}

// A folder as a killed editor leaves it: its lock file is there and nobody holds it.
void Unheld(const fs::path& folder) {
    fs::create_directory(folder);
    WriteFile(folder / "editor.lock", "");
    WriteFile(folder / "dialog.c", "int x;\n");
}

} // namespace

// Its path is absolute, $TMPDIR relative or not: the programs run inside by it.
TEST(TestInFolder, IsPrivateAndGoesWithAllInIt) {
    const TempDir temp;
    fs::path path;
    {
        const TestInFolder folder(fs::relative(temp.Path()));
        path = folder.Path();
        EXPECT_TRUE(path.is_absolute()) << path;
        EXPECT_TRUE(fs::equivalent(path.parent_path(), temp.Path())) << path;
        EXPECT_TRUE(path.filename().string().starts_with("vorlentia-test-in-")) << path;
        EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_all);
        WriteFile(path / "dialog.c", "int x;\n");
        fs::create_directory(path / "sub");
    }
    EXPECT_FALSE(fs::exists(path));
}

TEST(TestInFolder, WhereTheTemporaryFolderIsMissingSaysWhichAndWhy) {
    const TempDir temp;
    try {
        const TestInFolder folder(temp.Path() / "missing");
        ADD_FAILURE() << "made in a missing folder";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(error.what(), "Cannot make a temporary folder in " + temp / "missing" +
                                    ": No such file or directory");
    }
}

// Only this user's folders of Test in whose lock is free go: a running editor's, one
// without its lock yet, a link and another program's folder stay.
TEST(TestInFolder, TheNextEditorRemovesOnlyTheFoldersLeftBehind) {
    const TempDir temp;
    const fs::path t = temp.Path();
    const TestInFolder running(t);
    Unheld(t / "vorlentia-test-in-killed");
    fs::create_directory(t / "vorlentia-test-in-unlocked");
    Unheld(t / "other-program");
    Unheld(t / "elsewhere");
    fs::create_directory_symlink(t / "elsewhere", t / "vorlentia-test-in-link");
    Unheld(t / "vorlentia-test-in-theirs");
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown((t / "vorlentia-test-in-theirs").c_str(), 4242, 4242), 0);
    }

    TestInFolder::RemoveLeft(t);

    std::vector<std::string> want = {"elsewhere", "other-program",
                                     running.Path().filename().string(), "vorlentia-test-in-link",
                                     "vorlentia-test-in-unlocked"};
    if (root)
        want.push_back("vorlentia-test-in-theirs");
    std::ranges::sort(want);
    EXPECT_EQ(Names(t), want);
    EXPECT_EQ(Names(t / "elsewhere"), (std::vector<std::string>{"dialog.c", "editor.lock"}));
}

// The lock belongs to the process: the folder of a living editor stays, and goes once
// that editor has been killed.
TEST(TestInFolder, TheFolderOfAKilledEditorGoes) {
    const TempDir temp;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const TestInFolder theirs(temp.Path());
        (void)!::write(ready[1], "x", 1);
        ::pause();
        ::_exit(0);
    }
    char byte;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);
    ::close(ready[1]);
    TestInFolder::RemoveLeft(temp.Path());
    EXPECT_EQ(Names(temp.Path()).size(), 1u);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    TestInFolder::RemoveLeft(temp.Path());
    EXPECT_TRUE(Names(temp.Path()).empty());
}
