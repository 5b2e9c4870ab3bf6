#include "ReplaceFile.h"
#include "FollowLinks.h"
#include "IoError.h"
#include "PosixOutputFile.h"
#include "TemporaryFile.h"
#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace vorlentia {

namespace {

// Opened through `path`, so that the system's own rules for following links hold, and
// without blocking, so that neither a FIFO that no process reads nor a device that
// waits for a line is waited on unasked. Neither made nor emptied; none when there is
// no such file yet.
Descriptor OpenExisting(const std::string& path, FifoWithoutReader fifo) {
    Descriptor descriptor(::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
    if (descriptor || errno == ENOENT)
        return descriptor;
    const int error = errno;
    if (error == EISDIR)
        throw std::runtime_error("is a folder");
    struct stat status {};
    if (error != ENXIO || ::stat(path.c_str(), &status) != 0 || !S_ISFIFO(status.st_mode))
        ThrowIoError(error);
    if (fifo == FifoWithoutReader::Refuse)
        throw std::runtime_error("no process reads this FIFO");
    Descriptor waited(::open(path.c_str(), O_WRONLY | O_CLOEXEC));
    if (!waited)
        ThrowIoError(errno);
    return waited;
}

void WriteAndRename(TemporaryFile& temporary, const std::string& target,
                    const std::function<void(OutputFile&)>& write) {
    auto file = PosixOutputFile::Adopt(temporary.ReleaseFile());
    write(*file);
    file->Sync();
    file->Close();
    temporary.RenameOver(target);
    temporary.SyncFolder();
}

void WriteNew(const std::string& target, const std::function<void(OutputFile&)>& write) {
    auto temporary = TemporaryFile::Beside(target);
    if (!temporary)
        ThrowIoError(EACCES);
    WriteAndRename(*temporary, target, write);
}

bool IsFileAt(const std::string& target, const struct stat& file) {
    struct stat status {};
    return ::stat(target.c_str(), &status) == 0 && status.st_dev == file.st_dev &&
           status.st_ino == file.st_ino;
}

} // namespace

void ReplaceFile(const std::string& path, const std::function<void(OutputFile&)>& write,
                 FifoWithoutReader fifo) {
    const std::string target = FollowLinks(path);
    Descriptor existing = OpenExisting(path, fifo);
    if (!existing)
        return WriteNew(target, write);
    struct stat status {};
    if (::fstat(existing.Get(), &status) != 0)
        ThrowIoError(errno);
    if (!S_ISREG(status.st_mode)) {
        auto file = PosixOutputFile::Adopt(std::move(existing));
        write(*file);
        return file->Close();
    }
    // The name the links lead to is renamed over only while it is the file opened.
    if (status.st_nlink == 1 && IsFileAt(target, status)) {
        if (auto temporary = TemporaryFile::Beside(target);
            temporary && temporary->TakeOwnerModeAndAttributes(existing, status))
            return WriteAndRename(*temporary, target, write);
    }
    if (::ftruncate(existing.Get(), 0) != 0)
        ThrowIoError(errno);
    auto file = PosixOutputFile::Adopt(std::move(existing));
    write(*file);
    file->Sync();
    file->Close();
}

} // namespace vorlentia
