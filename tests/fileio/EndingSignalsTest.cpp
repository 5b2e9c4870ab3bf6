#include "fileio/EndingSignals.h"
#include "fileio/ReplaceFile.h"
#include "support/TempDir.h"
#include <csignal>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace vorlentia;

namespace {

// The wait status of a child process that runs `body` and ends with 0 when it returns,
// 1 when it throws; no core file is written when a signal ends it.
int StatusOfChild(const std::function<void()>& body) {
    const pid_t child = ::fork();
    if (child == 0) {
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        try {
            body();
        } catch (...) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    return status;
}

std::vector<std::string> Names(const TempDir& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        names.push_back(entry.path().filename().string());
    return names;
}

void Write(const std::string& bytes, OutputFile& file) {
    file.WriteBytes(bytes);
}

} // namespace

// The process is ended while the new file is being written, after more replacements than
// there may be temporary files at once, so that one left entered would show.
TEST(EndingSignals, EachRemovesTheTemporaryFileAndEndsTheProcessAsItWould) {
    for (const int signalNumber :
         {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2, SIGXCPU, SIGXFSZ}) {
        TempDir dir;
        const std::string target = dir / "dialog.c";
        WriteFile(target, "old");
        const int status = StatusOfChild([&] {
            RemoveTemporariesOnEndingSignals();
            for (int i = 0; i < 40; ++i)
                ReplaceFile(target, std::bind_front(Write, "old"));
            ReplaceFile(target, [&](OutputFile& file) {
                file.WriteBytes("new");
                ::kill(::getpid(), signalNumber);
            });
        });
        const std::string name = ::strsignal(signalNumber);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signalNumber)
            << name << ": status " << status;
        EXPECT_EQ(Names(dir), std::vector<std::string>{"dialog.c"}) << name;
        EXPECT_EQ(ReadFile(target), "old") << name;
    }
}

// As nohup and the shell's background jobs start a program.
TEST(EndingSignals, OneIgnoredAtTheStartStaysIgnored) {
    TempDir dir;
    const int status = StatusOfChild([&] {
        ::signal(SIGHUP, SIG_IGN);
        RemoveTemporariesOnEndingSignals();
        ReplaceFile(dir / "dialog.c", [](OutputFile& file) {
            ::kill(::getpid(), SIGHUP);
            file.WriteBytes("new");
        });
    });
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_EQ(ReadFile(dir / "dialog.c"), "new");
}
