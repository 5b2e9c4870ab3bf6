#include "FollowLinks.h"
#include "IoError.h"
#include <cerrno>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace vorlentia {

namespace {

// As many links as the system itself follows in one path.
constexpr int MaxLinks = 40;

} // namespace

std::string FollowLinks(std::string path) {
    for (int followed = 0;; ++followed) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return path;
        if (followed == MaxLinks)
            ThrowIoError(ELOOP);
        std::string target(PATH_MAX, '\0');
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length < 0)
            ThrowIoError(errno);
        target.resize(static_cast<std::size_t>(length));
        // A relative target starts from the folder that holds the link.
        path =
            target.starts_with('/') ? target : path.substr(0, path.find_last_of('/') + 1) + target;
    }
}

} // namespace vorlentia
