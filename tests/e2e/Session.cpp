/*
 * Fills a fresh directory with bitmaps and starts the program there on the session's own X server;
 * both constructors finish in Launch, one of them after starting a window manager on that server.
 */
#include "Session.h"
#include "WindowManager.h"

namespace e2e {

Session::Session(const std::vector<std::string>& bitmaps, const Start& start)
    : server(start.screenSize) {
    Launch(bitmaps, start);
}

Session::Session(UnderWindowManager) : windowManager(StartWindowManager(server)) {
    Launch(AllBitmaps, {});
}

void Session::Launch(const std::vector<std::string>& bitmaps, const Start& start) {
    // copy_file throws if a bitmap is missing from the assets or listed twice, so the program is
    // not started on a partial set.
    for (const std::string& bitmap : bitmaps)
        std::filesystem::copy_file(std::filesystem::path(VORLENTIA_ASSETS) / bitmap,
                                   directory.Path() / bitmap);
    if (start.prepare)
        start.prepare(directory.Path());
    ProcessOptions options;
    options.workingDirectory = directory.Path();
    options.environment = server.Environment();
    // The remembered options and files, and the recovery copies, start empty, away from
    // the user's own.
    const std::filesystem::path user =
        start.userFolders.empty() ? directory.Path() : start.userFolders;
    options.environment.push_back("XDG_CONFIG_HOME=" + (user / "config").string());
    options.environment.push_back("XDG_STATE_HOME=" + (user / "state").string());
    // A launcher of env and QT_USE_NATIVE_WINDOWS=1 with the argument dialog.vlt gives: env
    // QT_USE_NATIVE_WINDOWS=1, the program's path, dialog.vlt.
    std::vector<std::string> command = start.launcher;
    command.push_back(VORLENTIA_PROGRAM);
    command.insert(command.end(), start.arguments.begin(), start.arguments.end());
    program = std::make_unique<Process>(command, options);
}

} // namespace e2e
