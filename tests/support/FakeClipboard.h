#pragma once
#include "ports/Clipboard.h"

namespace vorlentia {

// A clipboard shared by the editors of one test, as the system's is by two programs.
struct FakeClipboard final : Clipboard {
    std::vector<Build> Held;

    void PutWidgets(std::span<const Build> widgets) override {
        Held.assign(widgets.begin(), widgets.end());
    }
    std::vector<Build> Widgets() override { return Held; }
};

} // namespace vorlentia
