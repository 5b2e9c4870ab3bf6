/*
 * Sorts the system's error numbers into a few messages for the user, several numbers sharing one
 * text, and throws that text as an exception.
 */
#include "IoError.h"
#include "model/Text.h"
#include <cerrno>
#include <stdexcept>

namespace vorlentia {

std::string IoErrorMessage(int errorNumber) {
    switch (errorNumber) {
    case ENOENT:
        return "File not found";
    case ENOTDIR:
    case ENAMETOOLONG:
        return "Invalid filename";
    case ELOOP:
        return "Too many levels of symbolic links";
    case EMFILE:
    case ENFILE:
        return "Too many open files";
    case EACCES:
    case EPERM:
    case EROFS:
        return "File access denied";
    case ENODEV:
    case ENXIO:
        return "Invalid drive";
    case ENOSPC:
    case EDQUOT:
    case EFBIG: // the file-size limit: no room for more, as on a full disk
        return "Disk full";
    default:
        // A number without a text of its own stays visible: 5 gives "I/O error 5".
        return "I/O error " + Decimal(errorNumber);
    }
}

// The number comes by value, so a change of errno while the message is built does not alter it.
void ThrowIoError(int errorNumber) {
    throw std::runtime_error(IoErrorMessage(errorNumber));
}

} // namespace vorlentia
