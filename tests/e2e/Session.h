#pragma once
#include "support/TempDir.h"
#include "xharness/Input.h"
#include "xharness/Process.h"
#include "xharness/Screen.h"
#include "xharness/XServer.h"
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace e2e {

inline const std::vector<std::string> AllBitmaps = {"button.bmp", "check.bmp", "radio.bmp",
                                                    "drawing.bmp"};

// A fresh working directory that goes away with the object.
using TemporaryDirectory = vorlentia::TempDir;

// What a session does beyond copying the bitmaps, for cases that need more.
struct Start {
    // Runs on the working directory after the bitmaps are copied, before the program starts.
    std::function<void(const std::filesystem::path&)> prepare = {};
    // Comes before the program's path on its command line (a shell that sets a limit, say).
    std::vector<std::string> launcher = {};
    // Come after the program's path on its command line (a layout file, say).
    std::vector<std::string> arguments = {};
    // Where the user's configuration and state folders go (config/, state/); empty: the
    // session's working directory. Sessions that share it see each other's settings and
    // recovery copies, as two runs of one user do.
    std::filesystem::path userFolders = {};
    // The X server's screen, as Xvfb takes it ("1280x1024x24").
    std::string screenSize = XServer::DefaultScreen;
};

// The built program, started on an X server of its own in a fresh working directory that
// holds the given bitmaps. Dropping the session ends the program and the server.
class Session {
  public:
    explicit Session(const std::vector<std::string>& bitmaps = AllBitmaps, const Start& start = {});
    // The same under twm, started before the program.
    struct UnderWindowManager {};
    explicit Session(UnderWindowManager);

    XServer server;
    Screen screen{server.Display()};
    Input input{server.Environment()};
    TemporaryDirectory directory;
    std::unique_ptr<Process> windowManager;
    std::unique_ptr<Process> program;

  private:
    void Launch(const std::vector<std::string>& bitmaps, const Start& start);
};

} // namespace e2e
