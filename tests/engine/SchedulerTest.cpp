/*
 * Steps a scheduler by hand and checks which tasks ran, in what order and with how much time.
 * Tasks made by note add their word to calls, which the tests compare after each step. An owner
 * and a key together name a timer, so scheduling the same pair again replaces it.
 */
#include "engine/core/Scheduler.h"

#include <gmock/gmock.h>

#include "engine/scene/Director.h"

using testing::ElementsAre;

namespace {

class SchedulerTest : public testing::Test {
protected:
    // The word is captured by value because the task runs after the argument has gone.
    engine::TimerTask note(const std::string& word) {
        return [this, word](float) { calls.push_back(word); };
    }

    engine::Object owner;
    engine::Scheduler scheduler;
    std::vector<std::string> calls;
};

}  // namespace

TEST_F(SchedulerTest, TimersCatchUpWithinALongStepInDueOrder) {
    scheduler.schedule(&owner, "step", note("step"));
    scheduler.schedule(&owner, "slow", note("slow"), {.interval = 0.5F});
    scheduler.schedule(&owner, "fast", note("fast"), {.interval = 0.2F, .count = 3});
    // The times due are 0.2, 0.4 and 0.6 for "fast" and 0.5 and 1.0 for "slow". The task without
    // an interval runs once, after them, although it was scheduled first.
    scheduler.step(1.05F);
    EXPECT_THAT(calls, ElementsAre("fast", "fast", "slow", "fast", "slow", "step"));
    EXPECT_FALSE(scheduler.getIsScheduled(&owner, "fast"));
}

TEST_F(SchedulerTest, AnIntervalOfOneTickFiresOnceATickForEver) {
    int count = 0;
    // 1/60 has no exact binary form, so rounding errors that added up would in time skip or double
    // a tick.
    scheduler.schedule(&owner, "tick", [&](float) { ++count; }, {.interval = 1.0F / 60});
    for (int tick = 1; tick <= 200'000; ++tick) {
        scheduler.step(engine::kTickSeconds);
        ASSERT_EQ(count, tick);
    }
}

TEST_F(SchedulerTest, TheFirstStepCountsInFullAndIsScaled) {
    float seen = -1;
    scheduler.setTimeScale(0.5F);
    scheduler.schedule(&owner, "step", [&](float seconds) { seen = seconds; });
    scheduler.schedule(&owner, "once", note("once"), {.interval = 0.1F, .count = 1});
    // A step of no time still calls the task; the initial -1 tells that call from none.
    scheduler.step(0);
    EXPECT_EQ(seen, 0);
    // At half speed a tick counts for 1/120 of a second, so 0.1 seconds take twelve ticks and
    // eleven are too few.
    for (int tick = 0; tick < 11; ++tick) scheduler.step(engine::kTickSeconds);
    EXPECT_TRUE(calls.empty());
    scheduler.step(engine::kTickSeconds);
    EXPECT_THAT(calls, ElementsAre("once"));
    EXPECT_FLOAT_EQ(seen, engine::kTickSeconds / 2);
}

TEST_F(SchedulerTest, ATaskCancelsOthersAndReplacesItself) {
    scheduler.schedule(&owner, "first", [&, word = std::string(40, 'a')](float) {
        scheduler.cancel(&owner, "second");
        scheduler.schedule(&owner, "first", note("replacement"));
        // Reads the captured word after the task has replaced itself, so a running task must stay
        // alive until it returns.
        calls.push_back(word.substr(0, 1));
    });
    scheduler.schedule(&owner, "second", note("second"));
    scheduler.step(1);
    EXPECT_THAT(calls, ElementsAre("a"));
    scheduler.step(1);
    EXPECT_THAT(calls, ElementsAre("a", "replacement"));
}

TEST_F(SchedulerTest, CancellingLetsGoOfWhatATaskHoldsWithoutAStep) {
    const auto held = engine::make<engine::Object>();
    scheduler.schedule(&owner, "key", [held](float) {});
    // One reference is held here and one by the task's capture.
    EXPECT_EQ(held->getReferenceCount(), 2);
    scheduler.cancelAll(&owner);
    EXPECT_EQ(held->getReferenceCount(), 1);
}

// Between steps a replaced timer is renewed where it stands; it must still act as a new one.
TEST_F(SchedulerTest, AReplacedTimerStartsAgainAsTheNewestOne) {
    constexpr engine::Repeat kOnce{.interval = 0.1F, .count = 1};
    const auto held = engine::make<engine::Object>();
    scheduler.schedule(&owner, "first", [held](float) {}, kOnce);
    scheduler.schedule(&owner, "second", note("second"), kOnce);
    scheduler.step(0.05F);
    // Starts the wait afresh at 0.05, so "first" is due at 0.15 and "second" still at 0.1. The old
    // task is let go at once.
    scheduler.schedule(&owner, "first", note("first"), kOnce);
    EXPECT_EQ(held->getReferenceCount(), 1);
    scheduler.step(0.05F);
    EXPECT_THAT(calls, ElementsAre("second"));
    scheduler.step(0.05F);
    EXPECT_THAT(calls, ElementsAre("second", "first"));

    scheduler.schedule(&owner, "first", note("again"), kOnce);
    scheduler.schedule(&owner, "second", note("last"), kOnce);
    scheduler.schedule(&owner, "first", note("renewed"), kOnce);
    scheduler.hold(&owner);
    // Replaced after the hold, this timer counts as new and runs, while "renewed" stands still
    // until the release and then needs its full 0.1 seconds.
    scheduler.schedule(&owner, "second", note("unheld"), kOnce);
    scheduler.step(0.1F);
    EXPECT_THAT(calls, ElementsAre("second", "first", "unheld"));
    scheduler.release(&owner);
    scheduler.step(0.1F);
    EXPECT_THAT(calls, ElementsAre("second", "first", "unheld", "renewed"));
}
