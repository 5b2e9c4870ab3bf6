/*
 * Calls ReplaceFile on files, links, folders and FIFOs in a temporary folder and checks what is
 * left there, by content, by the names in the folder and by file type. The new content comes from
 * a callback that ReplaceFile hands an OutputFile. Failures come from the state of the file system
 * or from an exception thrown inside the callback, and must reach the test with the exact message.
 */
#include "fileio/ReplaceFile.h"
#include "fileio/IoError.h"
#include "support/TempDir.h"
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

using namespace vorlentia;

namespace {

// Passes the first `limit` bytes on to the real file, then fails as a full disk does.
class FailingAfter final : public OutputFile {
  public:
    FailingAfter(OutputFile& file, std::size_t limit) : file_(file), limit_(limit) {}

  protected:
    // limit_ is what may still pass, so the size check also keeps the subtraction from wrapping
    // round. With a limit of 10 and two pieces of 6 bytes, the first leaves 4; the second passes
    // on 4 bytes and throws. A piece that just fits goes through whole.
    void Put(std::string_view bytes) override {
        if (bytes.size() > limit_) {
            file_.WriteBytes(bytes.substr(0, limit_));
            throw std::runtime_error(IoErrorMessage(ENOSPC));
        }
        file_.WriteBytes(bytes);
        limit_ -= bytes.size();
    }

  private:
    OutputFile& file_;
    std::size_t limit_;
};

// Sorted because a directory is listed in no set order. Names with a leading dot are listed too,
// so a temporary file left behind shows up.
std::vector<std::string> Names(const TempDir& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    return names;
}

// The listing holds a descriptor of its own, which is counted as well, so only the difference
// between two counts means anything.
std::size_t OpenDescriptors() {
    return static_cast<std::size_t>(
        std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}));
}

// Numbered lines make lost, repeated or swapped stretches show in a comparison. 50,000 of them
// come to 538,890 bytes.
std::string Lines(int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "line " + std::to_string(i) + "\n";
    return text;
}

} // namespace

TEST(ReplaceFile, PutsTheNewBytesInPlaceAndLeavesNothingElse) {
    TempDir dir;
    WriteFile(dir / "layout.vlt", "old");
    ::chmod((dir / "layout.vlt").c_str(), 0640);
    const std::string bytes = Lines(50000); // several buffers' worth
    ReplaceFile(dir / "layout.vlt", [&](OutputFile& file) { file.WriteBytes(bytes); });
    EXPECT_EQ(ReadFile(dir / "layout.vlt"), bytes);
    EXPECT_EQ(Names(dir), std::vector<std::string>{"layout.vlt"});
    struct stat status;
    ASSERT_EQ(::stat((dir / "layout.vlt").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0640u);

    ReplaceFile(dir / "new.vlt", [&](OutputFile& file) { file.WriteBytes("new"); });
    EXPECT_EQ(ReadFile(dir / "new.vlt"), "new");
}

// The fault comes after more than a buffer has gone to the new file on disk.
TEST(ReplaceFile, AWriteFailingPartWayLeavesTheOldFileNoTemporaryAndNoDescriptor) {
    TempDir dir;
    const std::string old = Lines(1000);
    WriteFile(dir / "layout.vlt", old);
    const std::string bytes = Lines(50000);
    const std::size_t descriptors = OpenDescriptors();
    try {
        ReplaceFile(dir / "layout.vlt", [&](OutputFile& file) {
            // The wrapper lives inside the callback, so its exception has to pass through
            // ReplaceFile, which must clean up on the way.
            FailingAfter failing(file, 200000);
            failing.WriteBytes(bytes);
        });
        FAIL() << "the failure did not come through";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Disk full");
    }
    EXPECT_EQ(ReadFile(dir / "layout.vlt"), old);
    EXPECT_EQ(Names(dir), std::vector<std::string>{"layout.vlt"});
    EXPECT_EQ(OpenDescriptors(), descriptors);
}

TEST(ReplaceFile, SystemFailuresGiveTheErrorTableMessage) {
    TempDir dir;
    auto write = [](OutputFile& file) { file.WriteBytes("bytes"); };
    try {
        ReplaceFile(dir / "missing/layout.vlt", write);
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "File not found");
    }
    // A folder of that name is in the way, and stays.
    std::filesystem::create_directory(dir / "taken");
    WriteFile(dir / "taken/inside", "kept");
    try {
        ReplaceFile(dir / "taken", write);
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "is a folder");
    }
    // Checked after both failures: neither left a temporary file, and the folder "missing" was not
    // made.
    EXPECT_EQ(Names(dir), std::vector<std::string>{"taken"});
    EXPECT_EQ(ReadFile(dir / "taken/inside"), "kept");
}

// The new file's name is as long whatever the target's, so a name as long as the system
// allows is made and replaced too.
TEST(ReplaceFile, TargetNamesOfAnyLengthTheSystemAllowsAreWritten) {
    TempDir dir;
    std::vector<std::size_t> temporaryLengths;
    for (const std::size_t length : {1, 100, 255}) {
        const std::string target = dir / std::string(length, 'n');
        for (const std::string bytes : {"made", "replaced"}) {
            ReplaceFile(target, [&](OutputFile& file) {
                // Listed from inside the callback, because the temporary file is there only while
                // the new content is being written.
                for (const std::string& name : Names(dir))
                    if (name.size() != length && name.starts_with("."))
                        temporaryLengths.push_back(name.size());
                file.WriteBytes(bytes);
            });
            EXPECT_EQ(ReadFile(target), bytes) << length;
        }
        std::filesystem::remove(target);
    }
    // Three lengths, each made and then replaced, give six. This has to stop the test on failure,
    // as the next line reads the first element.
    ASSERT_EQ(temporaryLengths.size(), 6u);
    EXPECT_EQ(std::ranges::count(temporaryLengths, temporaryLengths[0]), 6);
}

TEST(ReplaceFile, LinksStayAndTheFileTheyLeadToIsWritten) {
    TempDir dir;
    auto write = [](OutputFile& file) { file.WriteBytes("new"); };
    std::filesystem::create_directory(dir / "sub");
    WriteFile(dir / "real.vlt", "old");
    // Relative targets, each from its own link's folder.
    std::filesystem::create_symlink("../real.vlt", dir / "sub/middle");
    std::filesystem::create_symlink("sub/middle", dir / "first");
    // The path runs from "first" to "sub/middle" and on to "../real.vlt", which counts from "sub"
    // and so means the file beside "first"; counted from the top folder it would lead outside.
    ReplaceFile(dir / "first", write);
    EXPECT_EQ(ReadFile(dir / "real.vlt"), "new");
    // is_symlink looks at the link itself, so a new file renamed over it would fail here.
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "first"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "sub/middle"));

    // A link to a file yet to be made: the file is made where it leads.
    std::filesystem::create_symlink("sub/made.vlt", dir / "ahead");
    ReplaceFile(dir / "ahead", write);
    EXPECT_EQ(ReadFile(dir / "sub/made.vlt"), "new");
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "ahead"));

    const std::pair<std::string, std::string> refused[] = {
        {"sub", "is a folder"}, {"loop", "Too many levels of symbolic links"}};
    for (const auto& [leadsTo, message] : refused) {
        // "to-loop" leads to "loop", which the next step points back at "to-loop", so following
        // either never ends.
        std::filesystem::create_symlink(leadsTo, dir / ("to-" + leadsTo));
        if (leadsTo == "loop")
            std::filesystem::create_symlink("to-loop", dir / "loop");
        try {
            ReplaceFile(dir / ("to-" + leadsTo), write);
            ADD_FAILURE() << leadsTo;
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), message);
        }
    }
    EXPECT_EQ(Names(dir), (std::vector<std::string>{"ahead", "first", "loop", "real.vlt", "sub",
                                                    "to-loop", "to-sub"}));
}

// The editor must not freeze: a FIFO is written only while a process reads it, in place.
TEST(ReplaceFile, AFifoIsWrittenInPlaceAndOneThatNoProcessReadsIsRefused) {
    TempDir dir;
    const std::string fifo = dir / "out.vlt";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    try {
        ReplaceFile(fifo, [](OutputFile& file) { file.WriteBytes("lost"); });
        FAIL() << "no failure";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "no process reads this FIFO");
    }
    // O_NONBLOCK lets the reading end open with no writer there; without it this single thread
    // would wait here for good.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    ReplaceFile(fifo, [](OutputFile& file) { file.WriteBytes("bytes"); });
    char received[16] = {};
    // Exactly 5 bytes also means that nothing of the refused "lost" got into the FIFO. The zeroed
    // buffer ends the string for the comparison below.
    EXPECT_EQ(::read(reader, received, sizeof received), 5);
    EXPECT_STREQ(received, "bytes");
    ::close(reader);
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
    EXPECT_EQ(Names(dir), std::vector<std::string>{"out.vlt"});
}
