#include "ReplaceFile.h"
#include "IoError.h"
#include "PosixOutputFile.h"
#include <cerrno>
#include <fcntl.h>
#include <random>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace vorlentia {

namespace {

[[noreturn]] void Fail(int errorNumber) {
    throw std::runtime_error(IoErrorMessage(errorNumber));
}

std::string DirectoryOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A hidden name beside the target that no other file has; the file is opened
// with the permissions a new file gets, or those of the file it will replace.
int CreateTemporary(const std::string& path, std::string& temporary) {
    const auto slash = path.find_last_of('/');
    const std::string prefix = slash == std::string::npos
                                   ? "." + path
                                   : path.substr(0, slash + 1) + "." + path.substr(slash + 1);
    std::random_device random;
    for (;;) {
        temporary = prefix + "." + std::to_string(random()) + ".tmp";
        const int descriptor =
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0) {
            struct stat existing;
            if (::stat(path.c_str(), &existing) == 0)
                ::fchmod(descriptor, existing.st_mode & 07777);
            return descriptor;
        }
        if (errno != EEXIST)
            Fail(errno);
    }
}

// Removes the temporary file unless it has become the target.
class TemporaryFile {
  public:
    explicit TemporaryFile(std::string path) : path_(std::move(path)) {}
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (!path_.empty())
            ::unlink(path_.c_str());
    }
    void RenameTo(const std::string& target) {
        if (::rename(path_.c_str(), target.c_str()) != 0)
            Fail(errno);
        path_.clear();
    }

  private:
    std::string path_;
};

// The rename itself reaches the disk with the directory; a failure here no
// longer risks the file's contents, so it goes unreported.
void SyncDirectory(const std::string& directory) {
    const int descriptor = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
}

} // namespace

void ReplaceFile(const std::string& path, const std::function<void(OutputFile&)>& write) {
    std::string temporaryPath;
    const int descriptor = CreateTemporary(path, temporaryPath);
    TemporaryFile temporary(temporaryPath);
    auto file = PosixOutputFile::Adopt(descriptor);
    write(*file);
    file->Sync();
    file->Close();
    temporary.RenameTo(path);
    SyncDirectory(DirectoryOf(path));
}

} // namespace vorlentia
