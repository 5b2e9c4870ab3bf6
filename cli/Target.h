#pragma once
#include "fileio/OutputFile.h"
#include <functional>
#include <string>
#include <string_view>

namespace vorlentia {

// The name that stands for standard output.
inline constexpr std::string_view StandardOutput = "-";

// Writes an output to the file named on the command line as ReplaceFile does,
// waiting for a FIFO's reader, or in place to standard output, which stays open;
// throws std::runtime_error with the system's message.
void WriteTarget(const std::string& target, const std::function<void(OutputFile&)>& write);

// The target as messages name it.
std::string TargetName(const std::string& target);

} // namespace vorlentia
