#pragma once
#include "Process.h"
#include <memory>
#include <string>

namespace e2e {

// A virtual X server of its own on a free display, 1280 x 1024 in true colour, without a
// window manager. It ends when dropped.
class XServer {
  public:
    XServer();
    const std::string& Display() const { return display_; }
    // NAME=value entries that send a child's windows to this server.
    std::vector<std::string> Environment() const;

  private:
    std::unique_ptr<Process> process_;
    std::string display_;
};

} // namespace e2e
