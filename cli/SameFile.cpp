#include "SameFile.h"
#include "Target.h"
#include "fileio/FollowLinks.h"
#include <filesystem>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace vorlentia {

namespace {

// The file a write to `name` reaches, as ReplaceFile finds it: a link, or a chain of
// them, leads to its end even where that is yet to be made. A loop is left as it is
// named, for the write to refuse.
std::string Destination(const std::string& name) {
    try {
        return FollowLinks(name);
    } catch (const std::runtime_error&) {
        return name;
    }
}

} // namespace

NamedFile Identify(const std::string& name) {
    struct stat status {};
    const bool standardOutput = name == StandardOutput;
    const bool exists =
        standardOutput ? ::fstat(STDOUT_FILENO, &status) == 0 : ::stat(name.c_str(), &status) == 0;
    NamedFile file;
    if (exists)
        file.Node = {status.st_dev, status.st_ino};
    if (standardOutput) {
        file.Path = name;
        return file;
    }
    // Made absolute first: the part of a relative path that does not exist yet would
    // otherwise keep its dots.
    std::error_code failed;
    const std::string destination = Destination(name);
    const std::filesystem::path path =
        std::filesystem::weakly_canonical(std::filesystem::absolute(destination, failed), failed);
    file.Path = failed ? destination : path.string();
    return file;
}

bool SameFile(const NamedFile& a, const NamedFile& b) {
    return a.Path == b.Path || (a.Node && a.Node == b.Node);
}

} // namespace vorlentia
