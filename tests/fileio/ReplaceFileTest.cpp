#include "fileio/ReplaceFile.h"
#include "fileio/IoError.h"
#include "support/TempDir.h"
#include <algorithm>
#include <cerrno>
#include <gtest/gtest.h>
#include <stdexcept>
#include <sys/stat.h>

using namespace vorlentia;

namespace {

// Passes the first `limit` bytes on to the real file, then fails as a full disk does.
class FailingAfter final : public OutputFile {
  public:
    FailingAfter(OutputFile& file, std::size_t limit) : file_(file), limit_(limit) {}

  protected:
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

std::vector<std::string> Names(const TempDir& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    return names;
}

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
TEST(ReplaceFile, AWriteFailingPartWayLeavesTheOldFileAndNoTemporary) {
    TempDir dir;
    const std::string old = Lines(1000);
    WriteFile(dir / "layout.vlt", old);
    const std::string bytes = Lines(50000);
    try {
        ReplaceFile(dir / "layout.vlt", [&](OutputFile& file) {
            FailingAfter failing(file, 200000);
            failing.WriteBytes(bytes);
        });
        FAIL() << "the failure did not come through";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Disk full");
    }
    EXPECT_EQ(ReadFile(dir / "layout.vlt"), old);
    EXPECT_EQ(Names(dir), std::vector<std::string>{"layout.vlt"});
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
    // The rename fails: a directory of that name is in the way, and stays.
    std::filesystem::create_directory(dir / "taken");
    WriteFile(dir / "taken/inside", "kept");
    try {
        ReplaceFile(dir / "taken", write);
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), IoErrorMessage(EISDIR).c_str());
    }
    EXPECT_EQ(Names(dir), std::vector<std::string>{"taken"});
    EXPECT_EQ(ReadFile(dir / "taken/inside"), "kept");
}
