#include "RecoveryFolder.h"
#include "fileio/ReplaceFile.h"
#include "layoutfile/LayoutFileIo.h"
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace vorlentia {

namespace {

constexpr const char* CopySuffix = ".vlt";
constexpr const char* FileSuffix = ".file";
constexpr const char* LockSuffix = ".lock";

// "12-345.vlt" with LockSuffix gives "12-345.lock"; the id holds no dot, so only the suffix is
// replaced.
std::filesystem::path With(const std::filesystem::path& copy, const char* suffix) {
    std::filesystem::path path = copy;
    return path.replace_extension(suffix);
}

// The lock is free once its editor has ended: the system lets go of it with the process.
// Opened without waiting, as a FIFO there would have the open wait for a writer; a
// link, which no editor makes, is not followed but taken for a lock that none holds.
bool Ended(const std::filesystem::path& lock) {
    const int fd = ::open(lock.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT || errno == ELOOP;
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
}

// A file name that cannot be read is not known; the copy is still worth listing.
std::string FileNameOf(const std::filesystem::path& copy) {
    try {
        return ReadRegularFile(With(copy, FileSuffix).string(), {PATH_MAX, "a file name"},
                               Links::Refuse);
    } catch (const LayoutFileError&) {
        return {};
    }
}

bool IsRegularFile(const std::filesystem::directory_entry& entry) {
    std::error_code error;
    return entry.symlink_status(error).type() == std::filesystem::file_type::regular;
}

std::time_t WrittenAt(const std::filesystem::path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 ? status.st_mtime : 0;
}

// Control characters as the JSON library escapes them, so that a newline in a file
// name cannot pass for a second entry; the rest stays as it is.
std::string OneLine(const std::string& text) {
    const std::string quoted =
        nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return quoted.substr(1, quoted.size() - 2);
}

} // namespace

std::filesystem::path DefaultRecoveryFolder() {
    // A relative value is to be ignored, as the base directory rules say.
    if (const char* state = std::getenv("XDG_STATE_HOME"); state && state[0] == '/')
        return std::filesystem::path(state) / "vorlentia";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : "") / ".local/state/vorlentia";
}

// copy_ is built from folder_ and id_, so those two must stay declared before it.
RecoveryFolder::RecoveryFolder(std::filesystem::path folder)
    : folder_(std::move(folder)),
      id_(std::to_string(::getpid()) + "-" +
          std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count())),
      copy_(folder_ / (id_ + CopySuffix)) {}

// The files stay: once the lock is gone, another editor can find a copy that was not removed.
RecoveryFolder::~RecoveryFolder() {
    if (lock_ >= 0)
        ::close(lock_);
}

// Made at the first write: an editor that never has unsaved changes leaves no trace.
void RecoveryFolder::Lock() {
    if (lock_ >= 0)
        return;
    std::filesystem::create_directories(folder_);
    // Made afresh, never taken over: two editors started in the same microsecond, or
    // one whose process number came back, would otherwise wait on each other's lock.
    for (int retry = 1;; ++retry) {
        const std::filesystem::path lock = With(copy_, LockSuffix);
        lock_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (lock_ < 0 && errno == EEXIST) {
            copy_ = folder_ / (id_ + "-" + std::to_string(retry) + CopySuffix);
            continue;
        }
        if (lock_ >= 0 && ::flock(lock_, LOCK_EX) == 0)
            return;
        if (lock_ >= 0)
            ::close(std::exchange(lock_, -1));
        throw std::runtime_error("Cannot lock " + lock.string());
    }
}

void RecoveryFolder::Write(const LayoutHeader& header, const WidgetList& widgets,
                           const std::string& fileName) {
    Lock();
    // The name is written before the copy: Left looks for the .vlt file, so a new copy already has
    // its name and lock beside it when it appears.
    ReplaceFile(With(copy_, FileSuffix).string(),
                [&](OutputFile& file) { file.WriteBytes(fileName); });
    SaveLayoutFile(copy_.string(), header, widgets);
}

void RecoveryFolder::Remove() {
    if (lock_ < 0)
        return;
    std::error_code ignored;
    // The copy goes first, so that stopping halfway leaves nothing for Left to list.
    std::filesystem::remove(copy_, ignored);
    std::filesystem::remove(With(copy_, FileSuffix), ignored);
    std::filesystem::remove(With(copy_, LockSuffix), ignored);
    ::close(lock_);
    lock_ = -1;
}

std::vector<RecoveryCopy> RecoveryFolder::Left() const {
    std::vector<RecoveryCopy> copies;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
        const std::filesystem::path& path = entry.path();
        // A link is never followed out of the folder.
        if (path.extension() != CopySuffix || path == copy_ || !IsRegularFile(entry) ||
            !Ended(With(path, LockSuffix)))
            continue;
        copies.push_back({path, FileNameOf(path), WrittenAt(path)});
    }
    std::sort(copies.begin(), copies.end(),
              [](const RecoveryCopy& a, const RecoveryCopy& b) { return a.Time > b.Time; });
    return copies;
}

void RecoveryFolder::Forget(const RecoveryCopy& copy) {
    std::error_code ignored;
    std::filesystem::remove(copy.Copy, ignored);
    std::filesystem::remove(With(copy.Copy, FileSuffix), ignored);
    std::filesystem::remove(With(copy.Copy, LockSuffix), ignored);
}

std::string RecoveryEntry(const RecoveryCopy& copy) {
    std::tm local{};
    localtime_r(&copy.Time, &local);
    char time[32];
    std::strftime(time, sizeof time, "%Y-%m-%d %H:%M:%S", &local);
    if (copy.FileName.empty())
        return std::string(time) + "  (no file)";
    const std::string file = OneLine(copy.FileName);
    const std::string name = file.substr(file.find_last_of('/') + 1);
    return std::string(time) + "  " + name + " (" + file + ")";
}

} // namespace vorlentia
