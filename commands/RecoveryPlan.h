#pragma once
#include <chrono>
#include <cstdint>
#include <optional>

namespace vorlentia {

// When the recovery copy is written: only while the layout has unsaved changes,
// once for each revision at most, and never twice within Interval, however many
// events come. The caller runs a timer for the delay it is given and writes when
// it fires, away from the event that changed the layout.
class RecoveryPlan {
  public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds Interval{3000};

    // After each event. Gives the delay to start the timer with, when a copy is due
    // and no timer is running yet.
    std::optional<std::chrono::milliseconds> Changed(bool modified, std::uint64_t revision,
                                                     Clock::time_point now);
    // The timer fired: whether to write the copy of this revision now.
    bool Fire(bool modified, std::uint64_t revision);
    void Written(std::uint64_t revision, Clock::time_point now);
    // Whether a copy is on disk that should go now that nothing is unsaved.
    bool Obsolete(bool modified) const { return !modified && written_.has_value(); }
    void Removed();

  private:
    bool Due(bool modified, std::uint64_t revision) const;

    bool pending_ = false;
    std::optional<std::uint64_t> written_;
    std::optional<Clock::time_point> lastWrite_;
};

} // namespace vorlentia
