#pragma once
#include "OutputFile.h"
#include <functional>
#include <string>

namespace vorlentia {

// Writes the file at `path` through `write` so that it is never found half
// written: the bytes go to a new file in the same directory, which is flushed
// to disk and renamed over `path` only once all of them are written. On any
// failure, thrown by `write` or by the system, the new file is removed, the
// file at `path` stays byte for byte as it was, and the error goes on; the
// system's own failures throw std::runtime_error with the message of IoErrorMessage.
void ReplaceFile(const std::string& path, const std::function<void(OutputFile&)>& write);

} // namespace vorlentia
