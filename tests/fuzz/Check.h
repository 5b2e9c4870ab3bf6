#pragma once
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace vorlentia {

// A broken property of a fuzz target: says which and aborts, which libFuzzer
// takes as a crash (and keeps the input) and a replay as a failed test.
inline void Check(bool holds, std::string_view what) {
    if (holds)
        return;
    std::fprintf(stderr, "fuzz check failed: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

} // namespace vorlentia
