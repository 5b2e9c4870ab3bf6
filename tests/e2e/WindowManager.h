#pragma once
#include "xharness/XServer.h"
#include <memory>

namespace e2e {

// twm on the server, with the suite's own configuration (twmrc), once it manages
// the screen: the windows started after it get its frames and caption bars.
std::unique_ptr<Process> StartWindowManager(const XServer& server);

} // namespace e2e
