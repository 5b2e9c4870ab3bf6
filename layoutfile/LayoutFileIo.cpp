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

[[noreturn]] void FailTooLarge(const std::string& path) {
    throw LayoutFileError(path + ": larger than " +
                          std::to_string(MaxLayoutFileBytes / (1024 * 1024)) +
                          " MiB, more than a layout file may be");
}

// Closes the file on every way out of the read.
class ReadDescriptor {
  public:
    explicit ReadDescriptor(const std::string& path)
        : descriptor_(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {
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
class LayoutFileText {
  public:
    explicit LayoutFileText(const std::string& path) : path_(path), file_(path) {
        struct stat status {};
        if (::fstat(file_.Get(), &status) != 0 || !S_ISREG(status.st_mode))
            throw LayoutFileError(path + ": not a regular file");
        if (status.st_size > MaxLayoutFileBytes)
            FailTooLarge(path);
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
            if (bytes.size() > static_cast<std::size_t>(MaxLayoutFileBytes))
                FailTooLarge(path_);
            return got > 0;
        }
    }

  private:
    const std::string& path_;
    const ReadDescriptor file_;
    std::size_t size_ = 0;
};

} // namespace

LayoutFile LoadLayoutFile(const std::string& path) {
    LayoutFileText file(path);
    LayoutText text([&](std::string& bytes) { return file.ReadMore(bytes); });
    return ParseLayout(text, path);
}

void SaveLayoutFile(const std::string& path, const LayoutHeader& header,
                    const WidgetList& widgets) {
    const std::string text = DumpLayout(header, widgets);
    ReplaceFile(path, [&](OutputFile& file) { file.WriteBytes(text); });
}

} // namespace vorlentia
