/*
 * Remembers the last written revision, its time and whether a timer is running, to decide when the
 * next copy is due.
 */
#include "RecoveryPlan.h"
#include <algorithm>

namespace vorlentia {

std::optional<std::chrono::milliseconds>
RecoveryPlan::Changed(bool modified, std::uint64_t revision, Clock::time_point now) {
    if (pending_ || !Due(modified, revision))
        return std::nullopt;
    pending_ = true;
    if (!lastWrite_)
        return Interval;
    // Written at 10000 ms and changed at 11200, the wait is 10000 + 3000 - 11200 = 1800 ms; after
    // a longer gap the result is negative, hence the floor of 0.
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(*lastWrite_ + Interval - now);
    return std::max(left, std::chrono::milliseconds(0));
}

bool RecoveryPlan::Fire(bool modified, std::uint64_t revision) {
    // Cleared even when nothing is due, or later changes could not start a timer.
    pending_ = false;
    return Due(modified, revision);
}

bool RecoveryPlan::Due(bool modified, std::uint64_t revision) const {
    return modified && written_ != revision;
}

void RecoveryPlan::Written(std::uint64_t revision, Clock::time_point now) {
    pending_ = false;
    written_ = revision;
    lastWrite_ = now;
}

void RecoveryPlan::Removed() {
    pending_ = false;
    written_.reset();
}

} // namespace vorlentia
