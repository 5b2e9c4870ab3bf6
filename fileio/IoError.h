#pragma once
#include <string>

namespace vorlentia {

// The message of a failed file operation, from the system's error number.
std::string IoErrorMessage(int errorNumber);

// Throws std::runtime_error with IoErrorMessage's text.
[[noreturn]] void ThrowIoError(int errorNumber);

} // namespace vorlentia
