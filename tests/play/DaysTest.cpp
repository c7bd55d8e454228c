// The days of each hunt as they are baked. `scripts/bench days` measures how hard they are.
#include "play/PlayTest.h"
#include "support/FairTrial.h"

namespace {

class DaysTest : public PlayTest, public testing::WithParamInterface<int> {};

TEST_P(DaysTest, EveryDayStartsWithAGaugeAndOneLimit) {
    int lastGauge = 0;
    for (int day = 1; day <= kLastLevel; ++day) {
        SCOPED_TRACE(day);
        showRound(GetParam(), day);
        ASSERT_NE(findMap(), nullptr);
        TestPlayer().waitForStart();

        EXPECT_GE(map().getTotalGauge(), std::max(lastGauge, 1));
        lastGauge = map().getTotalGauge();
        EXPECT_NE(map().getTotalTime() > 0, map().getTotalWeaponCount() > 0);
        EXPECT_EQ(map().getTotalWeakCount() > 0, day % 10 == 0 || day % 10 >= 7);
        EXPECT_EQ(std::ssize(findActors(map(), "guideWeak")), map().getTotalWeakCount());
    }
    EXPECT_THAT(getErrors(), testing::IsEmpty());
}

TEST_P(DaysTest, ASpreadOfDaysCanBeWonButNotByDoingNothing) {
    constexpr int kMostTries = 40;
    for (const int day : {8, 34, 59, 82}) {
        SCOPED_TRACE(day);
        EXPECT_THAT(watchDay(GetParam(), day), testing::AnyOf(RoundEnd::struck, RoundEnd::ranOut));

        RoundEnd end = RoundEnd::struck;
        for (int seed = 0; seed < kMostTries && end != RoundEnd::won; ++seed) {
            end = playDay(GetParam(), day, seed);
            ASSERT_NE(end, RoundEnd::neverEnded);
        }
        EXPECT_EQ(end, RoundEnd::won);
    }
    EXPECT_THAT(getErrors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Themes, DaysTest, testing::Range(1, kThemeCount), testing::PrintToStringParamName());

}  // namespace
