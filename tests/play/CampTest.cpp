// Rounds against the training target of each camp.
#include <algorithm>
#include <cmath>

#include <box2d/b2_body.h>
#include <box2d/b2_joint.h>

#include "engine/core/Random.h"
#include "play/PlayTest.h"
#include "support/FairTrial.h"
#include "velmoraCppLibs/box2d/XQPhysicsUnits.h"
#include "velmoraCppLibs/utils/XQMathUtils.h"

namespace {

// The parameter is the number of the camp, which is played as a day of the training theme.
class CampTest : public PlayTest, public testing::WithParamInterface<int> {
protected:
    static void startCamp(int seed = 1) {
        // The seed is set before the round is built, so that chance drawn while building it
        // repeats too.
        engine::seedRandom(seed);
        showRound(kTrainingTheme, GetParam());
        TestPlayer().waitForStart();
    }

    // Against the barrow, in degrees.
    static float getHeadAngle() {
        // Taking the barrow's own angle away leaves the turn of the head alone: a barrow tilted by
        // 10 degrees with its head in place gives 0.
        return XQMathUtils::toDegrees(animal().getActor("animalT0HeadA1")->getBody()->GetAngle() -
                                      animal().getActor("animalT0BodyA1")->getBody()->GetAngle());
    }

    // How far the hinges of the head and horns have come apart, in pixels.
    static float getWidestGap() {
        // The two anchors of a hinge are one point as long as it holds, so their distance shows
        // how far it has given way. A hinge between two of these parts is met twice, which does
        // not change the largest value.
        float gap = 0;
        for (const XQActor* part : findActors(map(), "animalT0H")) {
            for (const b2JointEdge* edge = part->getBody()->GetJointList(); edge; edge = edge->next) {
                const b2Joint& joint = *edge->joint;
                // Other kinds of joint may keep their anchors apart by design.
                if (joint.GetType() != e_revoluteJoint) continue;
                gap = std::max(gap, toPixels(joint.GetAnchorA() - joint.GetAnchorB()).length());
            }
        }
        return gap;
    }
};

TEST_P(CampTest, ThePlayerScoresUntilHisFiveLivesAreGone) {
    startCamp();
    EXPECT_EQ(map().getCounters().getPlayedLiveCount(), 5);
    ASSERT_TRUE(TestPlayer({.aimError = 3}).playRound());

    EXPECT_EQ(map().getCounters().getPlayedLiveCount(), 0);
    EXPECT_FALSE(hunter().getIsDeath());
    EXPECT_FALSE(animal().getIsDeath());
    EXPECT_GT(map().getPlayedDamage(), 0);
    // The round ends with the lives used up and nobody dead, and its damage is still recorded as
    // the best score.
    EXPECT_EQ(data().getCurrentThemeData()->getBestScore(), map().getPlayedDamage());
    EXPECT_THAT(getErrors(), testing::IsEmpty());
}

TEST_P(CampTest, TheHeadSwingsStaysOnAndComesBackToItsPlace) {
    startCamp();
    // With its own choices off and the waiting labels removed, the animal plays only the list
    // below, in that order.
    animal().setIsAutoBrain(false);
    animal().removeLabelList();
    animal().addLabel("walking", 15, /*reverse=*/true);  // Makes room for its attacks.
    for (const char* label : {"attack1", "attack2", "defense1", "defense2", "defense3", "shakeBody"})
        animal().addLabel(label);
    // Ends the list with a pose that lasts, which gives the head time to settle before its last
    // angle is checked.
    animal().addLabel("base", XQSpriteClip::kForever);
    animal().bookLabelList();

    float swing = 0;
    for (int tick = 0; tick < 1200; ++tick) {
        runTicks(1);
        swing = std::max(swing, std::abs(getHeadAngle()));
        // Checked at every tick, because a hinge can spring open and close again before the end.
        ASSERT_LT(getWidestGap(), 4) << animal().getCurrentLabel();
    }
    EXPECT_GT(swing, 20);
    EXPECT_LT(std::abs(getHeadAngle()), 5);
}

TEST_P(CampTest, AStandingHunterIsRunOverButNeverBeforeTheStart) {
    for (int seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE(seed);
        startCamp(seed);
        // Also stops once the animal has passed the hunter, so a barrow that goes by without
        // hurting him fails at once instead of after 90 s.
        runUntil([] { return hunter().getIsDeath() || animal().getPosition().x < hunter().getPosition().x; },
                 90);
        EXPECT_TRUE(hunter().getIsDeath());
    }
}

// The first camp is the one a newcomer meets first: the barrow gives him time to land two throws before it
// can reach him, even if he never steps back.
TEST_F(PlayTest, TheFirstCampLetsANewcomerLandTwoThrowsBeforeTheBarrowComes) {
    for (int seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        engine::seedRandom(seed);
        showRound(kTrainingTheme, 1);
        PlayerStyle newcomer = getNewcomerStyle();
        // The player gets the seed as well, so his throws differ from round to round along with
        // the animal.
        newcomer.seed = seed;
        newcomer.stepsBack = false;
        TestPlayer player(newcomer);
        int landed = 0;
        bool wasFlying = false;
        runUntil(
            [&] {
                player.act();
                const bool isFlying = map().getThrowWeapon() > 0;
                // A throw is counted when the number of weapons in flight falls back to 0, whether
                // it hit or missed.
                if (wasFlying && !isFlying) ++landed;
                wasFlying = isFlying;
                return landed == 2 || hunter().getIsDeath();
            },
            30);
        EXPECT_EQ(landed, 2);
        EXPECT_FALSE(hunter().getIsDeath());
    }
}

// The end of Range() is left out, so the camps are 1 to 4.
INSTANTIATE_TEST_SUITE_P(Camps, CampTest, testing::Range(1, 5), testing::PrintToStringParamName());

}  // namespace
