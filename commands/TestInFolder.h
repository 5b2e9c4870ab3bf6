#pragma once
#include <filesystem>

namespace vorlentia {

// $TMPDIR, else /tmp: where Test in makes its folders.
std::filesystem::path DefaultTemporaryFolder();

// The private folder of one Test in run. While the run lives it holds a lock on a file
// inside, which the system lets go of with the editor's process, so a folder whose lock
// is free is one that a killed editor left behind.
class TestInFolder {
  public:
    // Throws std::runtime_error when the folder cannot be made or locked.
    explicit TestInFolder(const std::filesystem::path& temporary);
    TestInFolder(const TestInFolder&) = delete;
    TestInFolder& operator=(const TestInFolder&) = delete;
    // Removes the folder with all that the run put there.
    ~TestInFolder();

    const std::filesystem::path& Path() const { return path_; }

    // Removes the user's Test in folders in `temporary` that no running editor holds.
    static void RemoveLeft(const std::filesystem::path& temporary);

  private:
    std::filesystem::path path_;
    int lock_ = -1;
};

} // namespace vorlentia
