#pragma once
#include <cstddef>
#include <functional>

namespace vorlentia {

// Far more stack than reading or writing a layout needs when its depth is
// bounded, and far less than the process has: recursion that grows with the
// input overflows it after a few hundred levels, which a fuzzer reaches in
// seconds, instead of tens of thousands.
inline constexpr std::size_t SmallStackSize = 64 * 1024;

// Runs `work` on a thread of its own with a stack of SmallStackSize bytes and
// waits for it.
void RunOnSmallStack(const std::function<void()>& work);

} // namespace vorlentia
