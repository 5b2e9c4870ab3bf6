/*
 * Starts the generator in a child process with a small file-size limit and checks that it dies by
 * the signal, leaving the folder as it was. The limits are set between fork and exec, so they hold
 * for the child and not for the test program.
 */
#include "layoutfile/LayoutFileIo.h"
#include "support/Layouts.h"
#include "support/TempDir.h"
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace vorlentia;

// The file-size limit ends the run with SIGXFSZ part-way through the Motif file, which
// is larger: the old output stays, and nothing beside it.
TEST(EndedRun, TheFileSizeLimitEndsItWithItsSignalAndLeavesTheOldOutputAlone) {
    TempDir dir;
    SaveLayoutFile(dir / "dialog.vlt", {420, 218, 16, 8}, EveryClassLayout());
    WriteFile(dir / "dialog.c", "old");
    const pid_t child = ::fork();
    if (child == 0) {
        const rlimit fileSize{1024, 1024};
        // The default action of SIGXFSZ also dumps core, which this limit turns off.
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_FSIZE, &fileSize);
        ::setrlimit(RLIMIT_CORE, &noCore);
        ::execl(VORLENTIA_GEN, "vorlentia-gen", "--motif", (dir / "dialog.c").c_str(),
                (dir / "dialog.vlt").c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A failed exec exits with 127, which is no signal and fails here.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "status " << status;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        names.push_back(entry.path().filename().string());
    // A folder is listed in no fixed order.
    std::ranges::sort(names);
    EXPECT_EQ(names, (std::vector<std::string>{"dialog.c", "dialog.vlt"}));
    EXPECT_EQ(ReadFile(dir / "dialog.c"), "old");
}
