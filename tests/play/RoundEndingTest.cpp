#include "play/RoundEnding.h"

#include <gtest/gtest.h>

namespace {

TEST(RoundEndingTest, OnlyALivingHunterBesideADeadAnimalWins) {
    using enum RoundEnding::Scene;
    const struct {
        bool isHunterDead;
        bool isAnimalDead;
        RoundEnding::Verdict verdict;
    } cases[] = {
        {true, false, {.isWon = false, .scene = none, .delay = 0}},
        {true, true, {.isWon = false, .scene = none, .delay = 1.5F}},
        {false, true, {.isWon = true, .scene = celebration, .delay = 0.2F}},
        {false, false, {.isWon = false, .scene = renunciation, .delay = 0.2F}},
    };
    for (const auto& [isHunterDead, isAnimalDead, verdict] : cases) {
        SCOPED_TRACE(testing::Message()
                     << "hunter dead " << isHunterDead << ", animal dead " << isAnimalDead);
        const RoundEnding::Verdict judged = RoundEnding::judge(isHunterDead, isAnimalDead);
        EXPECT_EQ(judged.isWon, verdict.isWon);
        EXPECT_EQ(judged.scene, verdict.scene);
        EXPECT_FLOAT_EQ(judged.delay, verdict.delay);
    }
}

TEST(RoundEndingTest, EachStepIsTakenOnceAndTheFirstResultStays) {
    RoundEnding ending;
    EXPECT_TRUE(ending.beginFinishing());
    EXPECT_FALSE(ending.beginFinishing());
    ending.postponeFinishing();
    EXPECT_TRUE(ending.beginFinishing());

    EXPECT_TRUE(ending.beginCompleting());
    EXPECT_FALSE(ending.beginCompleting());
    EXPECT_TRUE(ending.complete(true));
    EXPECT_FALSE(ending.complete(false));
    EXPECT_TRUE(ending.getIsGameFinished());
    EXPECT_TRUE(ending.getIsCompletedLevel());
}

}  // namespace
