/*
 * Routes one output to its target: "-" goes to a duplicate of standard output, any other name to
 * ReplaceFile. Standard output is probed before the writer runs, and the same probe words the
 * failure message for callers that wrote to it themselves.
 */
#include "Target.h"
#include "fileio/IoError.h"
#include "fileio/PosixOutputFile.h"
#include "fileio/ReplaceFile.h"
#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace vorlentia {

namespace {

// Why standard output can take no bytes, or empty when it can. The system calls
// both cases "bad file descriptor", which tells the user nothing.
std::string Unwritable() {
    const int flags = ::fcntl(STDOUT_FILENO, F_GETFL);
    if (flags < 0)
        return "standard output is closed";
    // The access mode is a field inside the flags, so it is masked out before being compared.
    if ((flags & O_ACCMODE) == O_RDONLY)
        return "standard output is open only for reading";
    return "";
}

void WriteStandardOutput(const std::function<void(OutputFile&)>& write) {
    // Closing the file ends only this duplicate, so descriptor 1 stays usable afterwards.
    const int descriptor = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0);
    if (descriptor < 0)
        throw std::runtime_error(IoErrorMessage(errno));
    auto file = PosixOutputFile::Adopt(Descriptor(descriptor));
    write(*file);
    file->Close();
}

} // namespace

void WriteTarget(const std::string& target, const std::function<void(OutputFile&)>& write) {
    const bool standardOutput = target == StandardOutput;
    // Thrown outside the try below: the message already names standard output and would otherwise
    // get that prefix twice.
    if (const std::string unwritable = standardOutput ? Unwritable() : ""; !unwritable.empty())
        throw std::runtime_error(unwritable);
    try {
        if (standardOutput)
            WriteStandardOutput(write);
        else
            ReplaceFile(target, write, FifoWithoutReader::Wait);
    } catch (const std::exception& error) {
        throw std::runtime_error((standardOutput ? "standard output" : target) + ": " +
                                 error.what());
    }
}

std::string StandardOutputFailure(int errorNumber) {
    const std::string unwritable = Unwritable();
    return unwritable.empty() ? "standard output: " + IoErrorMessage(errorNumber) : unwritable;
}

} // namespace vorlentia
