#include "TemporaryFile.h"
#include "Attributes.h"
#include "IoError.h"
#include <cerrno>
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

bool MayNotMakeFiles(int error) {
    return error == EACCES || error == EPERM || error == EROFS;
}

std::string FolderOf(const std::string& path) {
    return path.substr(0, path.find_last_of('/') + 1);
}

std::string NameOf(const std::string& path) {
    return path.substr(path.find_last_of('/') + 1);
}

} // namespace

std::optional<TemporaryFile> TemporaryFile::Beside(const std::string& target) {
    // The file is made, renamed and removed within this folder, which a signal handler
    // then reaches it through.
    const std::string folder = FolderOf(target);
    Descriptor opened(
        ::open(folder.empty() ? "." : folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!opened && MayNotMakeFiles(errno))
        return std::nullopt;
    if (!opened)
        ThrowIoError(errno);
    LiveTemporary entry;
    for (;;) {
        std::string name = HiddenName();
        const HeldSignals held;
        // 0666 less the umask, as any new file gets.
        Descriptor file(
            ::openat(opened.Get(), name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (file) {
            entry.Enter(opened.Get(), name);
            return TemporaryFile(std::move(opened), std::move(name), std::move(file),
                                 std::move(entry));
        }
        if (MayNotMakeFiles(errno))
            return std::nullopt;
        if (errno != EEXIST)
            ThrowIoError(errno);
    }
}

TemporaryFile::TemporaryFile(Descriptor folder, std::string name, Descriptor file,
                             LiveTemporary entry)
    : folder_(std::move(folder)), name_(std::move(name)), file_(std::move(file)),
      entry_(std::move(entry)) {}

TemporaryFile::TemporaryFile(TemporaryFile&& other) noexcept
    : folder_(std::move(other.folder_)), name_(std::exchange(other.name_, {})),
      file_(std::move(other.file_)), entry_(std::move(other.entry_)) {}

// Removed before its entry is withdrawn: a signal between the two finds no file.
TemporaryFile::~TemporaryFile() {
    if (!name_.empty())
        ::unlinkat(folder_.Get(), name_.c_str(), 0);
}

bool TemporaryFile::TakeOwnerModeAndAttributes(const Descriptor& original,
                                               const struct stat& status) {
    struct stat own {};
    if (::fstat(file_.Get(), &own) != 0)
        return false;
    if ((own.st_uid != status.st_uid || own.st_gid != status.st_gid) &&
        ::fchown(file_.Get(), status.st_uid, status.st_gid) != 0)
        return false;
    // After the owner: a change of owner clears the set-user-ID and set-group-ID bits.
    // An ACL given after the mode sets the same permission bits, since they are the
    // original's. The system drops the set-group-ID bit silently for a group the user is
    // not in, so the mode is read back.
    const mode_t mode = status.st_mode & 07777;
    return ::fchmod(file_.Get(), mode) == 0 && CopyAttributes(original, file_) &&
           ::fstat(file_.Get(), &own) == 0 && own.st_uid == status.st_uid &&
           own.st_gid == status.st_gid && (own.st_mode & 07777) == mode;
}

Descriptor TemporaryFile::ReleaseFile() {
    return std::move(file_);
}

// Renamed before its entry is withdrawn: a signal between the two finds no file.
void TemporaryFile::RenameOver(const std::string& target) {
    if (::renameat(folder_.Get(), name_.c_str(), folder_.Get(), NameOf(target).c_str()) != 0)
        ThrowIoError(errno);
    name_.clear();
    entry_.Withdraw();
}

void TemporaryFile::SyncFolder() const {
    const Descriptor readable(::openat(folder_.Get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (readable)
        ::fsync(readable.Get());
}

} // namespace vorlentia
