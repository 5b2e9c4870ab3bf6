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

// Only a regular file is read: opening a FIFO would wait for a writer, and a device
// such as /dev/zero never ends. O_NONBLOCK keeps the open itself from waiting; a
// regular file reads the same with it.
std::string ReadWhole(const std::string& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        Fail(path, errno);
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        throw LayoutFileError(path + ": not a regular file");
    }
    std::string bytes;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const int error = errno;
            ::close(descriptor);
            Fail(path, error);
        }
        if (got == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(descriptor);
    return bytes;
}

} // namespace

LayoutFile LoadLayoutFile(const std::string& path) {
    return ParseLayout(ReadWhole(path), path);
}

void SaveLayoutFile(const std::string& path, const LayoutHeader& header,
                    const WidgetList& widgets) {
    const std::string text = DumpLayout(header, widgets);
    ReplaceFile(path, [&](OutputFile& file) { file.WriteBytes(text); });
}

} // namespace vorlentia
