#include "LayoutFileIo.h"
#include "fileio/IoError.h"
#include "fileio/ReplaceFile.h"
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vorlentia {

namespace {

[[noreturn]] void Fail(const std::string& path, int errorNumber) {
    throw LayoutFileError(path + ": " + IoErrorMessage(errorNumber));
}

std::string Amount(long long bytes) {
    constexpr long long MiB = 1024 * 1024;
    return bytes % MiB == 0 ? std::to_string(bytes / MiB) + " MiB"
                            : std::to_string(bytes) + " bytes";
}

[[noreturn]] void FailTooLarge(const std::string& path, ReadLimit limit) {
    throw LayoutFileError(path + ": larger than " + Amount(limit.Bytes) + ", more than " +
                          limit.What + " may be");
}

// Closes the file on every way out of the read.
class ReadDescriptor {
  public:
    ReadDescriptor(const std::string& path, Links links)
        : descriptor_(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC |
                                               (links == Links::Refuse ? O_NOFOLLOW : 0))) {
        if (descriptor_ < 0 && errno == ELOOP && links == Links::Refuse)
            throw LayoutFileError(path + ": a symbolic link, which is not followed here");
        if (descriptor_ < 0)
            Fail(path, errno);
    }
    ReadDescriptor(const ReadDescriptor&) = delete;
    ReadDescriptor& operator=(const ReadDescriptor&) = delete;
    ~ReadDescriptor() { ::close(descriptor_); }

    int Get() const { return descriptor_; }

  private:
    int descriptor_;
};

} // namespace

// Only a regular file is read: opening a FIFO would wait for a writer, and a device
// such as /dev/zero never ends. O_NONBLOCK keeps the open itself from waiting; a
// regular file reads the same with it. The size is checked before the first read,
// and again while reading, for a file that grows meanwhile.
std::string ReadRegularFile(const std::string& path, ReadLimit limit, Links links) {
    const ReadDescriptor file(path, links);
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode))
        throw LayoutFileError(path + ": not a regular file");
    if (status.st_size > limit.Bytes)
        FailTooLarge(path, limit);
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(status.st_size));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            Fail(path, errno);
        if (got == 0)
            return bytes;
        bytes.append(buffer, static_cast<std::size_t>(got));
        if (bytes.size() > static_cast<std::size_t>(limit.Bytes))
            FailTooLarge(path, limit);
    }
}

LayoutFile LoadLayoutFile(const std::string& path, Links links) {
    return ParseLayout(ReadRegularFile(path, {MaxLayoutFileBytes, "a layout file"}, links), path);
}

void SaveLayoutFile(const std::string& path, const LayoutHeader& header,
                    const WidgetList& widgets) {
    const std::string text = DumpLayout(header, widgets);
    ReplaceFile(path, [&](OutputFile& file) { file.WriteBytes(text); });
}

} // namespace vorlentia
