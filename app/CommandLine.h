#pragma once
#include <optional>
#include <string>

namespace vorlentia {

// What `vorlentia [--help] [--version] [FILE.vlt]` asks for.
struct CommandLine {
    // Set when the run ends before any window: 0 after --help or --version (printed to
    // standard output), 2 after a usage error (printed with the usage to standard error).
    std::optional<int> exitCode;
    // The layout file to open once the window is up.
    std::optional<std::string> layoutFile;
};

CommandLine ParseCommandLine(int argc, char** argv);

} // namespace vorlentia
