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
// throws std::runtime_error with a message that names the target
// ("dialog.c: Disk full", "standard output is closed").
void WriteTarget(const std::string& target, const std::function<void(OutputFile&)>& write);

// The message of a write to standard output that failed with the system's
// `errorNumber`: one that says so when standard output was closed, or open only
// for reading, as the run started.
std::string StandardOutputFailure(int errorNumber);

} // namespace vorlentia
