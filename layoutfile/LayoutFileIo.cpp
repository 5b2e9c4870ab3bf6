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

// Only a regular file is read: opening a FIFO would wait for a writer, and a device
// such as /dev/zero never ends. O_NONBLOCK keeps the open itself from waiting; a
// regular file reads the same with it. The size is checked before the first read,
// and again while reading, for a file that grows meanwhile. The file is read as
// its reader comes to its bytes, so that a fault near its start is refused without
// reading the rest.
class RegularFileText {
  public:
    RegularFileText(const std::string& path, ReadLimit limit, Links links)
        : path_(path), limit_(limit), file_(path, links) {
        struct stat status {};
        if (::fstat(file_.Get(), &status) != 0 || !S_ISREG(status.st_mode))
            throw LayoutFileError(path + ": not a regular file");
        if (status.st_size > limit.Bytes)
            FailTooLarge(path, limit);
        size_ = static_cast<std::size_t>(status.st_size);
    }

    // Appends the next bytes; false at the file's end.
    bool ReadMore(std::string& bytes) {
        constexpr std::size_t Chunk = 64 * 1024;
        // Room for the whole file at once; memory is taken only as it is read.
        if (bytes.capacity() < size_ + Chunk)
            bytes.reserve(size_ + Chunk);
        const std::size_t before = bytes.size();
        bytes.resize(before + Chunk);
        for (;;) {
            const ssize_t got = ::read(file_.Get(), bytes.data() + before, Chunk);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                Fail(path_, errno);
            bytes.resize(before + static_cast<std::size_t>(got));
            if (bytes.size() > static_cast<std::size_t>(limit_.Bytes))
                FailTooLarge(path_, limit_);
            return got > 0;
        }
    }

  private:
    const std::string& path_;
    const ReadLimit limit_;
    const ReadDescriptor file_;
    std::size_t size_ = 0;
};

} // namespace

std::string ReadRegularFile(const std::string& path, ReadLimit limit, Links links) {
    RegularFileText file(path, limit, links);
    std::string bytes;
    while (file.ReadMore(bytes)) {
    }
    return bytes;
}

LayoutFile LoadLayoutFile(const std::string& path, Links links) {
    RegularFileText file(path, {MaxLayoutFileBytes, "a layout file"}, links);
    LayoutText text([&](std::string& bytes) { return file.ReadMore(bytes); });
    return ParseLayout(text, path);
}

void SaveLayoutFile(const std::string& path, const LayoutHeader& header,
                    const WidgetList& widgets) {
    const std::string text = DumpLayout(header, widgets);
    ReplaceFile(path, [&](OutputFile& file) { file.WriteBytes(text); });
}

} // namespace vorlentia
