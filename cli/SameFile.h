#pragma once
#include <optional>
#include <string>
#include <sys/types.h>
#include <utility>

namespace vorlentia {

// What tells a file named on the command line from the others: its path, made
// absolute and free of links and dots (a link that leads to a file yet to be made
// gives that file's path), and the device and inode of a file that exists.
// Standard output ("-") is known by the file it is open on.
struct NamedFile {
    std::string Path;
    std::optional<std::pair<dev_t, ino_t>> Node;
};

NamedFile Identify(const std::string& name);

// The same path, or the same file under two names (a hard link, say).
bool SameFile(const NamedFile& a, const NamedFile& b);

} // namespace vorlentia
