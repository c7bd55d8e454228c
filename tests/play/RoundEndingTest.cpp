/*
 * Checks how a round ends: the verdict on who is dead, the steps that may each be taken once, and
 * what the listener is told. The verdict is a pure function and needs no fixture. Completing also
 * takes a scheduler, which the tests drive by hand, so the delayed result card comes without
 * waiting in real time.
 */
#include "play/RoundEnding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/EngineTest.h"
#include "velmoraCppLibs/scheduler/XQPassiveScheduler.h"

namespace {

// Writes down what the round tells it.
class ListeningScene : public RoundEnding::Listener {
public:
    // The three callbacks write into one list, so a test can compare their order as well as their
    // number.
    void updateUI() override { heard.emplace_back("update"); }
    void recordResult(bool isWon) override { heard.emplace_back(isWon ? "won" : "lost"); }
    void completeGame() override { heard.emplace_back("card"); }

    std::vector<std::string> heard;
};

class RoundEndingClockTest : public EngineTest {
protected:
    engine::Retained<XQPassiveScheduler> clock = XQPassiveScheduler::create();
};

TEST(RoundEndingTest, OnlyALivingHunterBesideADeadAnimalWins) {
    using enum RoundEnding::Scene;
    // A dead hunter loses in either case. When the animal is dead too, no scene is played, but the
    // verdict waits 1.5 instead of 0.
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

TEST_F(RoundEndingClockTest, EachStepIsTakenOnceAndTheFirstResultStays) {
    RoundEnding ending;
    EXPECT_TRUE(ending.beginFinishing());
    EXPECT_FALSE(ending.beginFinishing());
    // Postponing opens the step again, so the next call may begin it. Without it the second call
    // is refused.
    ending.postponeFinishing();
    EXPECT_TRUE(ending.beginFinishing());

    EXPECT_TRUE(ending.beginCompleting());
    EXPECT_FALSE(ending.beginCompleting());
    EXPECT_TRUE(ending.complete(true, *clock));
    EXPECT_FALSE(ending.complete(false, *clock));
    EXPECT_TRUE(ending.getIsGameFinished());
    EXPECT_TRUE(ending.getIsCompletedLevel());
}

TEST_F(RoundEndingClockTest, TheListenerHearsTheFirstResultAtOnceAndItsCardAfterTheDelay) {
    ListeningScene scene;
    RoundEnding ending;
    ending.setListener(&scene);
    ending.complete(false, *clock);
    ending.complete(true, *clock);
    // The second result, a win, is neither heard nor kept.
    EXPECT_EQ(scene.heard, std::vector<std::string>{"lost"});

    // Stops 0.05 short of the delay, and the next update of 0.1 passes it by 0.05. The margins
    // keep rounding from deciding the test.
    clock->update(RoundEnding::kResultCardDelay - 0.05F);
    EXPECT_EQ(scene.heard.size(), 1U);
    clock->update(0.1F);
    EXPECT_EQ(scene.heard, (std::vector<std::string>{"lost", "card"}));
}

}  // namespace
