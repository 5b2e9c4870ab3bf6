#pragma once
#include "Input.h"
#include "Process.h"
#include "Screen.h"
#include "XServer.h"
#include "support/TempDir.h"
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace e2e {

inline const std::vector<std::string> AllBitmaps = {"button.bmp", "check.bmp", "radio.bmp",
                                                    "drawing.bmp"};

// A fresh working directory that goes away with the object.
using TemporaryDirectory = vorlentia::TempDir;

// The built program, started on an X server of its own in a fresh working directory that
// holds the given bitmaps. Dropping the session ends the program and the server.
class Session {
  public:
    explicit Session(const std::vector<std::string>& bitmaps = AllBitmaps);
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
    void Start(const std::vector<std::string>& bitmaps);
};

} // namespace e2e
