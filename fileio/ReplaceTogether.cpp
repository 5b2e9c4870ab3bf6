#include "ReplaceTogether.h"
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace vorlentia {

namespace {

void Replace(const std::string& path, const std::string& text, FifoWithoutReader fifo) {
    ReplaceFile(
        path, [&](OutputFile& file) { file.WriteBytes(text); }, fifo);
}

// A companion replaced, and its times then, which it gets back with its bytes:
// a build sees no change in a file put back.
struct Replaced {
    const CompanionFile* Companion;
    struct stat Status;
};

// The failure that made it go back is the one reported, not one of putting back.
void PutBack(const Replaced& replaced, FifoWithoutReader fifo) {
    const CompanionFile& companion = *replaced.Companion;
    try {
        if (!companion.Before) {
            ::unlink(companion.Path.c_str());
            return;
        }
        Replace(companion.Path, *companion.Before, fifo);
        const timespec times[] = {replaced.Status.st_atim, replaced.Status.st_mtim};
        ::utimensat(AT_FDCWD, companion.Path.c_str(), times, 0);
    } catch (const std::exception&) {
    }
}

} // namespace

void ReplaceTogether(const std::vector<CompanionFile>& companions, FifoWithoutReader fifo,
                     const std::function<void()>& writeNamed) {
    std::vector<Replaced> replaced;
    try {
        for (const CompanionFile& companion : companions)
            if (companion.After != companion.Before) {
                Replaced done{&companion, {}};
                ::stat(companion.Path.c_str(), &done.Status);
                try {
                    Replace(companion.Path, companion.After, fifo);
                } catch (const std::exception& error) {
                    throw std::runtime_error(companion.Path + ": " + error.what());
                }
                replaced.push_back(done);
            }
        writeNamed();
    } catch (...) {
        for (const Replaced& done : replaced)
            PutBack(done, fifo);
        throw;
    }
}

} // namespace vorlentia
