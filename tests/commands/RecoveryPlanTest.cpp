#include "commands/RecoveryPlan.h"
#include <gtest/gtest.h>
#include <optional>
#include <vector>

using namespace vorlentia;
using namespace std::chrono_literals;

namespace {

// The plan driven as the editor drives it: Changed after every event, a one-shot
// timer that fires once its delay has passed, and a write when Fire says so.
class PlanDriver {
  public:
    RecoveryPlan::Clock::time_point now{};
    std::vector<RecoveryPlan::Clock::time_point> writes;
    std::uint64_t revision = 0;
    bool modified = true;

    void Event() {
        RunTimer();
        if (const auto delay = plan.Changed(modified, revision, now))
            due = now + *delay;
    }
    void Advance(std::chrono::milliseconds step) {
        now += step;
        RunTimer();
    }

    RecoveryPlan plan;

  private:
    void RunTimer() {
        if (!due || now < *due)
            return;
        due.reset();
        if (plan.Fire(modified, revision)) {
            writes.push_back(now);
            plan.Written(revision, now);
        }
    }
    std::optional<RecoveryPlan::Clock::time_point> due;
};

} // namespace

// A thousand changes 5 ms apart (five intervals long): the copy is written at most once
// an interval, and the last change is in it once the storm is over.
TEST(RecoveryPlan, AnInputStormWritesAtMostOnceAnInterval) {
    PlanDriver driver;
    for (int event = 0; event < 1000; ++event) {
        ++driver.revision;
        driver.Event();
        driver.Advance(5ms);
    }
    const std::size_t duringStorm = driver.writes.size();
    EXPECT_LE(duringStorm, 5000ms / RecoveryPlan::Interval + 1);
    EXPECT_GE(duringStorm, 1u);
    for (std::size_t i = 1; i < driver.writes.size(); ++i)
        EXPECT_GE(driver.writes[i] - driver.writes[i - 1], RecoveryPlan::Interval) << "write " << i;
    driver.Advance(RecoveryPlan::Interval);
    ASSERT_EQ(driver.writes.size(), duringStorm + 1) << "the last change is never written";
    driver.Advance(RecoveryPlan::Interval * 3);
    EXPECT_EQ(driver.writes.size(), duringStorm + 1) << "an unchanged layout is written again";
}

TEST(RecoveryPlan, NothingUnsavedWritesNothingAndAWrittenCopyBecomesObsolete) {
    PlanDriver driver;
    driver.modified = false;
    driver.Event();
    driver.Advance(RecoveryPlan::Interval * 2);
    EXPECT_TRUE(driver.writes.empty());
    EXPECT_FALSE(driver.plan.Obsolete(false)) << "no copy was written, none is to go";

    driver.modified = true;
    ++driver.revision;
    driver.Event();
    driver.Advance(RecoveryPlan::Interval);
    ASSERT_EQ(driver.writes.size(), 1u);
    EXPECT_FALSE(driver.plan.Obsolete(true));
    EXPECT_TRUE(driver.plan.Obsolete(false));
    driver.plan.Removed();
    EXPECT_FALSE(driver.plan.Obsolete(false));

    // A change back to unsaved after the removal is written again, though its revision was.
    driver.Event();
    driver.Advance(RecoveryPlan::Interval);
    EXPECT_EQ(driver.writes.size(), 2u);
}

// Saved before the timer fired: nothing is written.
TEST(RecoveryPlan, ATimerThatFiresAfterASaveWritesNothing) {
    PlanDriver driver;
    ++driver.revision;
    driver.Event();
    driver.modified = false;
    driver.Advance(RecoveryPlan::Interval);
    EXPECT_TRUE(driver.writes.empty());
}
