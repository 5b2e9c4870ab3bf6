#pragma once
#include "Session.h"
#include "xharness/XServer.h"
#include <memory>
#include <string>
#include <vector>

namespace e2e {

// twm on the server, with the suite's own configuration (twmrc), once it manages
// the screen: the windows started after it get its frames and caption bars.
std::unique_ptr<Process> StartWindowManager(const XServer& server);

// twm maps a window before it puts it into its frame: waits for the frame of a new
// window of that title, one not among `known`.
TopLevel Framed(Session& session, const std::string& title, const std::vector<WindowId>& known);

} // namespace e2e
