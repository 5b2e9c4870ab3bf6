#include "SameFile.h"
#include "Target.h"
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace vorlentia {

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
    const std::filesystem::path path =
        std::filesystem::weakly_canonical(std::filesystem::absolute(name, failed), failed);
    file.Path = failed ? name : path.string();
    return file;
}

bool SameFile(const NamedFile& a, const NamedFile& b) {
    return a.Path == b.Path || (a.Node && a.Node == b.Node);
}

} // namespace vorlentia
