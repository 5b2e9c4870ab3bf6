#pragma once
#include "ports/Clipboard.h"

namespace vorlentia {

// A clipboard shared by the editors of one test, as the system's is by two programs.
struct FakeClipboard final : Clipboard {
    std::optional<Build> Held;

    void PutWidget(const Build& widget) override { Held = widget; }
    std::optional<Build> Widget() override { return Held; }
};

} // namespace vorlentia
