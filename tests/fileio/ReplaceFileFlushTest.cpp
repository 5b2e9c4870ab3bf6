// The flush to disk, seen and failed from outside: this binary has an fsync of its own,
// which the system's calls in the generator's code reach first.
#include "fileio/ReplaceFile.h"
#include "support/TempDir.h"
#include <cerrno>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

using namespace vorlentia;

namespace {

// One flush of a regular file, and what the target held at that moment.
struct Flush {
    ino_t file;
    std::string targetHeld;
};

// What fsync does while a test watches it.
struct FlushWatch {
    std::string target;
    int failWith = 0; // the error of every flush of a regular file; 0 lets them through
    std::vector<Flush> flushes;
};

// The one hook the interposed fsync can reach; set for the length of one test.
FlushWatch* watch = nullptr;

} // namespace

extern "C" int fsync(int descriptor) {
    using Real = int (*)(int);
    static const Real real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "fsync"));
    struct stat status {};
    if (watch && ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
        watch->flushes.push_back({status.st_ino, ReadFile(watch->target)});
        if (watch->failWith != 0) {
            errno = watch->failWith;
            return -1;
        }
    }
    return real(descriptor);
}

namespace {

class ReplaceFileFlush : public testing::Test {
  protected:
    ReplaceFileFlush() {
        WriteFile(target, "old");
        flushes.target = target;
        watch = &flushes;
    }
    ~ReplaceFileFlush() override { watch = nullptr; }

    void Replace() {
        ReplaceFile(target, [](OutputFile& file) { file.WriteBytes("new"); });
    }
    ino_t TargetFile() const {
        struct stat status {};
        EXPECT_EQ(::stat(target.c_str(), &status), 0);
        return status.st_ino;
    }
    std::size_t EntriesInFolder() const {
        return static_cast<std::size_t>(
            std::distance(std::filesystem::directory_iterator(dir.Path()), {}));
    }

    TempDir dir;
    const std::string target = dir / "layout.vlt";
    FlushWatch flushes;
};

TEST_F(ReplaceFileFlush, TheNewFileIsFlushedBeforeItIsRenamed) {
    Replace();
    ASSERT_EQ(flushes.flushes.size(), 1u);
    EXPECT_EQ(flushes.flushes[0].file, TargetFile());
    EXPECT_EQ(flushes.flushes[0].targetHeld, "old");
    EXPECT_EQ(ReadFile(target), "new");
}

TEST_F(ReplaceFileFlush, AFailingFlushIsReportedAndLeavesTheOldFile) {
    const ino_t old = TargetFile();
    flushes.failWith = EIO;
    try {
        Replace();
        FAIL() << "the failure did not come through";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "I/O error 5");
    }
    EXPECT_EQ(flushes.flushes.size(), 1u);
    EXPECT_EQ(ReadFile(target), "old");
    EXPECT_EQ(TargetFile(), old);
    EXPECT_EQ(EntriesInFolder(), 1u) << "the new file is left behind";
}

// A file with a second hard link is written in place, and flushed once all of it is there.
TEST_F(ReplaceFileFlush, AFileWrittenInPlaceIsFlushedAfterTheBytesAndAFailureIsReported) {
    std::filesystem::create_hard_link(target, dir / "twin.vlt");
    const ino_t file = TargetFile();
    Replace();
    ASSERT_EQ(flushes.flushes.size(), 1u);
    EXPECT_EQ(flushes.flushes[0].file, file);
    EXPECT_EQ(flushes.flushes[0].targetHeld, "new");

    flushes.failWith = ENOSPC;
    try {
        Replace();
        FAIL() << "the failure did not come through";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Disk full");
    }
    EXPECT_EQ(TargetFile(), file);
    EXPECT_EQ(EntriesInFolder(), 2u);
}

} // namespace
