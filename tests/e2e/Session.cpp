#include "Session.h"
#include <cstdlib>
#include <stdexcept>

namespace e2e {

TemporaryDirectory::TemporaryDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vorlentia-e2e-XXXXXX");
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary directory");
    path_ = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

Session::Session(const std::vector<std::string>& bitmaps) : Session(bitmaps, {}) {}

Session::Session(const std::vector<std::string>& bitmaps,
                 const std::vector<std::string>& arguments) {
    for (const std::string& bitmap : bitmaps)
        std::filesystem::copy_file(std::filesystem::path(VORLENTIA_ASSETS) / bitmap,
                                   directory.Path() / bitmap);
    ProcessOptions options;
    options.workingDirectory = directory.Path();
    options.environment = server.Environment();
    std::vector<std::string> command{VORLENTIA_PROGRAM};
    command.insert(command.end(), arguments.begin(), arguments.end());
    program = std::make_unique<Process>(command, options);
}

} // namespace e2e
