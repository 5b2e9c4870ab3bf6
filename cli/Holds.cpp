/*
 * Compares a file with a text, cheapest test first: stat settles absence, kind and size before the
 * file is opened, and the read loop stops at the first chunk that differs.
 */
#include "Holds.h"
#include "fileio/Descriptor.h"
#include "fileio/IoError.h"
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace vorlentia {

namespace {

[[noreturn]] void Fail(const std::string& path) {
    throw std::runtime_error(path + ": " + IoErrorMessage(errno));
}

} // namespace

bool Holds(const std::string& path, std::string_view text) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        if (errno == ENOENT)
            return false;
        Fail(path);
    }
    if (!S_ISREG(status.st_mode) || static_cast<std::size_t>(status.st_size) != text.size())
        return false;
    // O_NONBLOCK keeps the open from waiting for a writer if a FIFO has taken the path since the
    // stat.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.Get() < 0)
        Fail(path);
    char buffer[65536];
    std::size_t at = 0;
    while (at < text.size()) {
        const ssize_t got = ::read(file.Get(), buffer, std::min(sizeof buffer, text.size() - at));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            Fail(path);
        // A read of 0 means the file is now shorter than stat reported; without this test two
        // empty pieces would compare equal and the loop would never end.
        if (got == 0 || text.substr(at, static_cast<std::size_t>(got)) !=
                            std::string_view(buffer, static_cast<std::size_t>(got)))
            return false;
        at += static_cast<std::size_t>(got);
    }
    return true;
}

} // namespace vorlentia
