/*
 * Checks the counting rules of a round without any game around it: weapons, combo, gauge and weak
 * points. Each test starts from fresh counters, whose totals have to be set before anything can be
 * taken from them.
 */
#include "play/RoundCounters.h"

#include <gtest/gtest.h>

namespace {

TEST(RoundCountersTest, NothingIsTakenBelowNoneAndANewTotalFillsUpAgain) {
    RoundCounters counters;
    counters.weapons.setTotal(1);
    EXPECT_TRUE(counters.weapons.take());
    EXPECT_FALSE(counters.weapons.take());
    EXPECT_EQ(counters.weapons.left, 0);
    EXPECT_EQ(counters.weapons.total, 1);

    counters.weapons.setTotal(3);
    EXPECT_EQ(counters.weapons.left, 3);
}

TEST(RoundCountersTest, TheComboRaisesTheDamageUntilItBreaks) {
    RoundCounters counters;
    EXPECT_EQ(counters.getDamageOf(10), 10);  // A weapon's later hit, after a miss has broken the combo.
    counters.countHit();
    EXPECT_EQ(counters.getDamageOf(10), 10);
    counters.countHit();
    counters.countHit();
    // The third hit in a row adds 20 to the weapon's own 30, while the first one added nothing.
    EXPECT_EQ(counters.getDamageOf(30), 20 + 30);
    counters.breakCombo();
    EXPECT_EQ(counters.getPlayedHitCount(), 0);
    EXPECT_EQ(counters.getDamageOf(30), 30);
}

TEST(RoundCountersTest, TheGaugeStopsAtNoneAndTheAnimalIsSpentWithItsLastWeakPoint) {
    RoundCounters counters;
    counters.gauge.setTotal(30);
    counters.weakPoints.setTotal(1);
    counters.wound(20);
    counters.wound(25);
    EXPECT_EQ(counters.gauge.left, 0);
    EXPECT_EQ(counters.getPlayedDamage(), 45);  // All that was dealt, beyond the gauge too.
    // The gauge is empty, but one weak point is left, and both have to be used up.
    EXPECT_FALSE(counters.getIsSpent());
    counters.weakPoints.take();
    EXPECT_TRUE(counters.getIsSpent());
}

}  // namespace
