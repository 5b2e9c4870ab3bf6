#include "PosixOutputFile.h"
#include "IoError.h"
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace vorlentia {

namespace {

constexpr std::size_t BufferSize = 64 * 1024;

} // namespace

std::unique_ptr<PosixOutputFile> PosixOutputFile::Create(const std::string& path) {
    // Opened without blocking, so that a FIFO without a reader is refused rather than
    // waited on; the writes block again, so that a slow reader gets every byte.
    Descriptor descriptor(
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0666));
    if (!descriptor)
        return nullptr;
    return Adopt(std::move(descriptor));
}

std::unique_ptr<PosixOutputFile> PosixOutputFile::Adopt(Descriptor descriptor) {
    // Writes wait for a slow reader rather than fail. Changing the flags of a valid
    // descriptor cannot fail; a write that would still not wait is reported as it fails.
    const int flags = ::fcntl(descriptor.Get(), F_GETFL);
    if (flags >= 0 && (flags & O_NONBLOCK) != 0)
        ::fcntl(descriptor.Get(), F_SETFL, flags & ~O_NONBLOCK);
    return std::unique_ptr<PosixOutputFile>(new PosixOutputFile(std::move(descriptor)));
}

PosixOutputFile::PosixOutputFile(Descriptor descriptor)
    : descriptor_(std::move(descriptor)), buffer_(std::make_unique<char[]>(BufferSize)) {}

void PosixOutputFile::Put(std::string_view bytes) {
    if (used_ + bytes.size() > BufferSize)
        Flush();
    // What the emptied buffer cannot hold (a whole script, say) goes straight to the file.
    if (bytes.size() > BufferSize)
        return WriteOut(bytes);
    std::memcpy(buffer_.get() + used_, bytes.data(), bytes.size());
    used_ += bytes.size();
}

void PosixOutputFile::Flush() {
    WriteOut({buffer_.get(), used_});
    used_ = 0;
}

void PosixOutputFile::WriteOut(std::string_view rest) {
    while (!rest.empty()) {
        const ssize_t written = ::write(descriptor_.Get(), rest.data(), rest.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            ThrowIoError(errno);
        // A device that takes nothing more is full.
        if (written == 0)
            ThrowIoError(ENOSPC);
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
}

void PosixOutputFile::Sync() {
    Flush();
    if (::fsync(descriptor_.Get()) != 0)
        ThrowIoError(errno);
}

void PosixOutputFile::Close() {
    Flush();
    descriptor_.Close();
}

} // namespace vorlentia
