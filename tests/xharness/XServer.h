#pragma once
#include "Process.h"
#include <memory>
#include <string>

namespace e2e {

// A virtual X server of its own on a free display, in true colour (1280 x 1024 unless told),
// without a window manager. It ends when dropped.
class XServer {
  public:
    // The screen size in Xvfb's terms: "1280x1024x24".
    explicit XServer(const std::string& screenSize = DefaultScreen);
    static constexpr const char* DefaultScreen = "1280x1024x24";
    const std::string& Display() const { return display_; }
    // NAME=value entries that send a child's windows to this server.
    std::vector<std::string> Environment() const;

  private:
    std::unique_ptr<Process> process_;
    std::string display_;
};

} // namespace e2e
