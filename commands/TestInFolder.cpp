#include "TestInFolder.h"
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vorlentia {

namespace {

constexpr std::string_view Prefix = "vorlentia-test-in-";
// The lock is made under another name and renamed once it is held, so that an editor
// starting meanwhile never finds the lock of a new folder free.
constexpr const char* LockName = "editor.lock";
constexpr const char* NewLockName = "editor.lock.new";

std::runtime_error Failure(const std::string& what, const std::filesystem::path& path) {
    return std::runtime_error(what + " " + path.string() + ": " + std::strerror(errno));
}

// Only a real folder of this user is taken for one of Test in's: /tmp is everyone's.
bool LeftBehind(const std::filesystem::path& folder) {
    struct stat status {};
    if (::lstat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) ||
        status.st_uid != ::geteuid())
        return false;
    const int fd = ::open((folder / LockName).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
}

// The folder goes while the lock is still held.
void Remove(const std::filesystem::path& folder, int lock) {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    if (lock >= 0)
        ::close(lock);
}

} // namespace

std::filesystem::path DefaultTemporaryFolder() {
    const char* temporary = std::getenv("TMPDIR");
    return temporary && temporary[0] ? temporary : "/tmp";
}

TestInFolder::TestInFolder(const std::filesystem::path& temporary) {
    std::string name = (temporary / (std::string(Prefix) + "XXXXXX")).string();
    if (!::mkdtemp(name.data()))
        throw Failure("Cannot make a temporary folder in", temporary);
    // The programs run inside by its path, from within it.
    path_ = std::filesystem::absolute(name);
    const std::filesystem::path lock = path_ / NewLockName;
    lock_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (lock_ < 0 || ::flock(lock_, LOCK_EX) != 0 ||
        ::rename(lock.c_str(), (path_ / LockName).c_str()) != 0) {
        const std::runtime_error error = Failure("Cannot lock", lock);
        Remove(path_, lock_);
        throw error;
    }
}

TestInFolder::~TestInFolder() {
    Remove(path_, lock_);
}

void TestInFolder::RemoveLeft(const std::filesystem::path& temporary) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(temporary, error)) {
        std::error_code ignored;
        if (entry.path().filename().string().starts_with(Prefix) && LeftBehind(entry.path()))
            std::filesystem::remove_all(entry.path(), ignored);
    }
}

} // namespace vorlentia
