#include "Session.h"
#include "WindowManager.h"

namespace e2e {

Session::Session(const std::vector<std::string>& bitmaps) {
    Start(bitmaps);
}

Session::Session(UnderWindowManager) : windowManager(StartWindowManager(server)) {
    Start(AllBitmaps);
}

void Session::Start(const std::vector<std::string>& bitmaps) {
    for (const std::string& bitmap : bitmaps)
        std::filesystem::copy_file(std::filesystem::path(VORLENTIA_ASSETS) / bitmap,
                                   directory.Path() / bitmap);
    ProcessOptions options;
    options.workingDirectory = directory.Path();
    options.environment = server.Environment();
    program = std::make_unique<Process>(std::vector<std::string>{VORLENTIA_PROGRAM}, options);
}

} // namespace e2e
