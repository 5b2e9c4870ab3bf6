#include "TemporaryFile.h"
#include "IoError.h"
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <unistd.h>
#include <utility>

namespace vorlentia {

namespace {

// Eight hex digits: a name no other file has, found in a try or two.
std::string HiddenName() {
    static constexpr char Digits[] = "0123456789abcdef";
    std::random_device random;
    std::string name = ".vorlentia-00000000.tmp";
    unsigned bits = random();
    for (std::size_t i = 0; i < 8; ++i, bits >>= 4)
        name[11 + i] = Digits[bits & 15];
    return name;
}

} // namespace

std::optional<TemporaryFile> TemporaryFile::Beside(const std::string& target) {
    const std::string folder = target.substr(0, target.find_last_of('/') + 1);
    for (;;) {
        std::string path = folder + HiddenName();
        // 0666 less the umask, as any new file gets.
        Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (file)
            return TemporaryFile(std::move(path), std::move(file));
        if (errno == EACCES || errno == EPERM || errno == EROFS)
            return std::nullopt;
        if (errno != EEXIST)
            ThrowIoError(errno);
    }
}

TemporaryFile::TemporaryFile(std::string path, Descriptor file)
    : path_(std::move(path)), file_(std::move(file)) {}

TemporaryFile::TemporaryFile(TemporaryFile&& other) noexcept
    : path_(std::exchange(other.path_, {})), file_(std::move(other.file_)) {}

TemporaryFile::~TemporaryFile() {
    if (!path_.empty())
        ::unlink(path_.c_str());
}

bool TemporaryFile::TakeOwnerAndMode(const struct stat& original) {
    struct stat own {};
    if (::fstat(file_.Get(), &own) != 0)
        return false;
    if ((own.st_uid != original.st_uid || own.st_gid != original.st_gid) &&
        ::fchown(file_.Get(), original.st_uid, original.st_gid) != 0)
        return false;
    // After the owner: a change of owner clears the set-user-ID and set-group-ID bits.
    // The system drops the set-group-ID bit silently for a group the user is not in,
    // so the mode is read back.
    const mode_t mode = original.st_mode & 07777;
    return ::fchmod(file_.Get(), mode) == 0 && ::fstat(file_.Get(), &own) == 0 &&
           own.st_uid == original.st_uid && own.st_gid == original.st_gid &&
           (own.st_mode & 07777) == mode;
}

Descriptor TemporaryFile::ReleaseFile() {
    return std::move(file_);
}

void TemporaryFile::RenameOver(const std::string& target) {
    if (::rename(path_.c_str(), target.c_str()) != 0)
        ThrowIoError(errno);
    path_.clear();
}

} // namespace vorlentia
