#include "Target.h"
#include "fileio/IoError.h"
#include "fileio/PosixOutputFile.h"
#include "fileio/ReplaceFile.h"
#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace vorlentia {

void WriteTarget(const std::string& target, const std::function<void(OutputFile&)>& write) {
    if (target != StandardOutput)
        return ReplaceFile(target, write, FifoWithoutReader::Wait);
    const int descriptor = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0);
    if (descriptor < 0)
        throw std::runtime_error(IoErrorMessage(errno));
    auto file = PosixOutputFile::Adopt(Descriptor(descriptor));
    write(*file);
    file->Close();
}

std::string TargetName(const std::string& target) {
    return target == StandardOutput ? "standard output" : target;
}

} // namespace vorlentia
