#pragma once
#include "Input.h"
#include "Process.h"
#include "Screen.h"
#include "XServer.h"
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace e2e {

inline const std::vector<std::string> AllBitmaps = {"button.bmp", "check.bmp", "radio.bmp",
                                                    "drawing.bmp"};

// A fresh working directory that goes away with the object.
class TemporaryDirectory {
  public:
    TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();
    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// The built program, started on an X server of its own in a fresh working directory that
// holds the given bitmaps. Dropping the session ends the program and the server.
class Session {
  public:
    explicit Session(const std::vector<std::string>& bitmaps = AllBitmaps);
    // The program started with these command-line arguments.
    Session(const std::vector<std::string>& bitmaps, const std::vector<std::string>& arguments);

    XServer server;
    Screen screen{server.Display()};
    Input input{server.Environment()};
    TemporaryDirectory directory;
    std::unique_ptr<Process> program;
};

} // namespace e2e
