#include "LayoutFileIo.h"
#include "generator/IoError.h"
#include "generator/ReplaceFile.h"
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace vorlentia {

namespace {

[[noreturn]] void Fail(const std::string& path, int errorNumber) {
    throw LayoutFileError(path + ": " + IoErrorMessage(errorNumber));
}

std::string ReadWhole(const std::string& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        Fail(path, errno);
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
