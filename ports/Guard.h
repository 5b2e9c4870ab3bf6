#pragma once
#include "MessageBoxes.h"
#include <exception>
#include <utility>

namespace vorlentia {

// Runs one event handler; whatever it throws ends the handler and becomes the
// standard error report, so nothing thrown crosses the event loop.
template <class Handler> void Guarded(MessageBoxes& messages, Handler&& handler) noexcept {
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& error) {
        messages.ErrorReport(error.what());
    } catch (...) {
        messages.ErrorReport("Unknown error");
    }
}

} // namespace vorlentia
