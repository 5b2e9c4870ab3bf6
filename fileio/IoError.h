#pragma once
#include <string>

namespace vorlentia {

// The message of a failed file operation, from the system's error number.
std::string IoErrorMessage(int errorNumber);

} // namespace vorlentia
