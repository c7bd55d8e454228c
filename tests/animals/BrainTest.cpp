// The shared thinking, the monitors and the answers to a hit in mid-attack.
#include "AnimalTest.h"

using testing::AnyOf;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::StartsWith;

namespace {

class BrainTest : public AnimalTest {
protected:
    // Makes animals until one decides on a chase or a charge, and puts that one in the label.
    void startChase(int theme, const std::string& label) {
        // The decision can differ from one animal to the next, so new ones are made until a queue
        // ends in a run. The theme must be able to chase from a distance of 300, or the loop does
        // not end.
        do {
            field->distance = 300;
            makeAnimal(theme);
            wakeBrain();
            runTimers(1);
        } while (!describeQueue().ends_with("attack3_run..."));
        animal->play(label, -1);
        // With the plan cleared, whatever is found in the queue later is an answer to what the
        // test does next.
        animal->removeLabelList();
    }
};

TEST_F(BrainTest, CunningComesWithTheLevelAndGrowthWithTheScale) {
    field->level = 1;
    makeAnimal(1);
    // From the same arguments the two forms settle on neighbouring whole numbers: 33 from
    // getIQValue and 32 from getIQFloat, and likewise 2 and 1 for growth below.
    EXPECT_EQ(animal->getIQValue(40, -35), 33);
    EXPECT_EQ(animal->getIQFloat(40, -35), 32);
    EXPECT_EQ(animal->getGrowValue(120, 60), 120);

    field->scale = 2.3F;
    makeAnimal(3);
    EXPECT_FLOAT_EQ(animal->getIQFactor(), 0.01F);
    EXPECT_EQ(animal->getGrowValue(1, 1), 2);
    EXPECT_EQ(animal->getGrowFloat(1, 1), 1);
}

TEST_F(BrainTest, ThinksOnlyOnceSwitchedOnAndWhilePlaying) {
    field->distance = 100;
    makeAnimal(1);
    animal->play("base", -1);
    // Three seconds of playing with the brain off and one of standing still with it on must both
    // leave the count of thinking seconds at zero.
    for (int second = 0; second < 3; ++second) runTimers(1);
    animal->stop();
    animal->setIsAutoBrain(true);
    runTimers(1);
    EXPECT_EQ(animal->getBrainSecond(), 0);

    animal->play("base", -1);
    runTimers(1);
    EXPECT_EQ(animal->getBrainSecond(), 1);
    EXPECT_EQ(animal->getCurrentLabel(), "attack2");  // A plan does not wait for "base".
}

TEST_F(BrainTest, PressesCloserWhileUnhurtAndGivesGroundToAShock) {
    struct Case {
        int theme;
        float distance;
        int secondsToAttack;
    };
    for (const auto& [theme, distance, secondsToAttack] :
         {Case{0, 280, 5}, {1, 260, 7}, {2, 250, 7}, {3, 240, 7}, {4, 205, 6}}) {
        SCOPED_TRACE(theme);
        field->distance = distance;
        makeAnimal(theme);
        wakeBrain();
        // Theme 0, for example, would attack in second 5. It is quiet at 4, takes a shock, is
        // still quiet at 6 and has planned an attack by 11.
        runTimers(secondsToAttack - 1);
        EXPECT_EQ(describeQueue(), "");
        animal->animateDamage({}, true);
        runTimers(2);
        EXPECT_EQ(describeQueue(), "");
        runTimers(5);
        EXPECT_THAT(describeQueue(), HasSubstr("attack"));
    }
}

TEST_F(BrainTest, DoesNotBreakIntoAMoveOfSeveralLabels) {
    struct Case {
        int theme;
        const char* label;
        bool isReversed;
        bool holds;
    };
    field->distance = 400;
    // Whether the brain may break in depends on the direction too: theme 4's attack3_catchEnd
    // holds it off when reversed and lets it plan when played forward.
    for (const auto& [theme, label, isReversed, holds] : {Case{1, "defense3_step", false, true},
                                                          {1, "defense3_down", false, false},
                                                          {2, "defense3_down", true, true},
                                                          {2, "defense3_up", true, false},
                                                          {3, "attack1_end", true, true},
                                                          {3, "attack1_start", true, false},
                                                          {3, "attack3_catch", false, true},
                                                          {4, "attack3_catchEnd", true, true},
                                                          {4, "attack3_catchEnd", false, false},
                                                          {4, "attack3_kick", false, true}}) {
        makeAnimal(theme);
        wakeBrain(label, 5, isReversed);
        runTimers(1);
        EXPECT_EQ(describeQueue().empty(), holds) << theme << ' ' << label;
        EXPECT_EQ(animal->getBrainSecond(), 1);
    }
}

TEST_F(BrainTest, WaitsBetweenShakes) {
    field->bodyWeapons = 5;
    makeAnimal(1);
    wakeBrain();
    runTimers(1);
    ASSERT_THAT(describeQueue(), StartsWith("shakeBody"));
    // Emptying the queue by hand stands for the shake being over. The weapons are still stuck, so
    // it is the wait alone that keeps the next second quiet.
    animal->removeLabelList();
    runTimers(1);
    EXPECT_EQ(describeQueue(), "");
    runTimers(1);
    runTimers(1);
    EXPECT_THAT(describeQueue(), StartsWith("shakeBody"));
}

TEST_F(BrainTest, AChaseEndsInItsAttackAtTheHunterOrAtAWeaponInTheGround) {
    struct Case {
        int theme;
        float reach;
        const char* ending;
    };
    for (const auto& [theme, reach, ending] :
         {Case{2, 120, "attack2"}, {3, 120, "attack3_catch attack3_end"}, {4, 80, "attack3_catchEnd"}}) {
        for (const bool isBlocked : {false, true}) {
            SCOPED_TRACE(theme);
            field->isBlocked = false;
            startChase(theme, "attack3_run");
            // One unit out of reach the run goes on, even past a full second. Then either the
            // hunter at exactly the reach, or a weapon in the ground with the distance still one
            // too far, ends it within 0.11 seconds.
            field->distance = reach + 1;
            runTimers(1.1F);
            EXPECT_EQ(describeQueue(), "");

            field->isBlocked = isBlocked;
            if (!isBlocked) field->distance = reach;
            runTimers(0.11F);
            EXPECT_EQ(describeQueue(), ending);
            EXPECT_EQ(animal->getFrameRepeat(), 0);
        }
    }
}

TEST_F(BrainTest, AChaseIsCalledOffWhenTheHunterDies) {
    for (const int theme : {2, 3, 4}) {
        field->hunter.isDeath = false;
        startChase(theme, "attack3_run");
        // This is beyond the reaches of the test above, 120 at most, so the death is what ends the
        // chase.
        field->distance = 200;
        field->hunter.isDeath = true;
        runTimers(1);
        EXPECT_THAT(describeQueue(), StartsWith(theme == 2 ? "attack2" : "attack3_end")) << theme;
    }
}

TEST_F(BrainTest, AnEndlessRunBrakesWithinKickingReach) {
    for (const int theme : {3, 4}) {
        field->distance = 160;
        makeAnimal(theme);
        wakeBrain("attack1_run", -1);
        runTimers(1.2F);
        EXPECT_EQ(animal->getFrameRepeat(), -1) << theme;
        // The bound is strict here: 160 keeps the run endless and 159 brakes it, whereas a chase
        // ends at exactly its reach.
        field->distance = 159;
        runTimers(0.11F);
        EXPECT_EQ(animal->getFrameRepeat(), 0) << theme;
    }
}

TEST_F(BrainTest, TheCatKicksOutOfARunWhenTheHunterAims) {
    makeAnimal(4);
    wakeBrain("attack1_run", -1);
    runTimers(1.1F);
    // The hunter stays at the field's usual 220, beyond the distance at which a run brakes by
    // itself, so the aim alone brings the kick.
    field->hunter.isThrowReady = true;
    runTimers(0.06F);
    EXPECT_EQ(describeQueue(), "attack1_kickEnd");
    EXPECT_EQ(animal->getFrameRepeat(), 0);
}

TEST_F(BrainTest, TheCrouchingCatDodgesAThrowOnceButNotAnAim) {
    makeAnimal(4);
    wakeBrain("attack3_start");
    field->hunter.isThrowReady = true;
    runTimers(0.2F);
    EXPECT_EQ(describeQueue(), "");

    field->flyingWeapons = 1;
    runTimers(0.06F);
    const std::string dodge = describeQueue();
    EXPECT_THAT(dodge, AnyOf("attack3_jump attack3_catchEnd", "attack3_jump attack3_end"));
    // The weapon is still flying while the extra label waits, so an unchanged queue shows that one
    // throw gets one dodge.
    animal->addLabel("base");
    runTimers(0.2F);
    EXPECT_EQ(describeQueue(), dodge + " base");
}

TEST_F(BrainTest, TheChasingCatSpringsFromItsCrouchAndJumpsOnlySteepThrows) {
    startChase(4, "attack3_start");
    field->distance = 239;
    runTimers(0.06F);
    EXPECT_THAT(describeQueue(),
                AnyOf("attack3_kick attack3_run...", "attack3_end <attack3_catchEnd attack3_run..."));

    startChase(4, "attack3_run");
    field->hunter = {.isThrowing = true, .weaponAng = 51};
    // The limit lies between 51, which is let pass, and 50, which is jumped.
    runTimers(0.2F);
    EXPECT_EQ(describeQueue(), "");
    field->hunter.weaponAng = 50;
    runTimers(0.06F);
    EXPECT_EQ(describeQueue(), "attack3_jump attack3_run...");
}

TEST_F(BrainTest, AHitBreaksOffAChaseButNotItsWindUpAndRestsTheBrain) {
    struct Case {
        int theme;
        const char* windUp;
        float rest;
        const char* answer;
    };
    // Two weapons in the head bring shakeHead into the answers. MatchesRegex has to match the
    // whole queue, so the patterns leave room for labels that may vary in between.
    field->headWeapons = 2;
    for (const auto& [theme, windUp, rest, answer] :
         {Case{2, "attack3_ready", 0.2F, "<walking|shakeHead"},
          {3, "attack3_start", 1, "attack3_end( <[a-zA-Z0-9_]+)* shakeHead"},
          {4, "attack3_start", 1, "attack3_end .*shakeHead <?defense3"}}) {
        SCOPED_TRACE(theme);
        startChase(theme, windUp);
        animal->animateDamage({}, false);
        EXPECT_EQ(describeQueue(), "");

        animal->play("attack3_run", -1);
        animal->animateDamage({}, false);
        EXPECT_THAT(describeQueue(), MatchesRegex(answer));
        EXPECT_EQ(animal->getFrameRepeat(), 0);
        // The rest is caught from both sides: 0.05 seconds before its end the brain is off, and
        // 0.05 after it the brain is on again.
        runTimers(rest - 0.05F);
        EXPECT_FALSE(animal->getIsAutoBrain());
        runTimers(0.1F);
        EXPECT_TRUE(animal->getIsAutoBrain());

        // This hit starts a rest whose end would wake the brain; the death that follows has to
        // keep it off.
        animal->animateDamage({}, false);
        animal->animateDeath({});
        runTimers(2);
        EXPECT_FALSE(animal->getIsAutoBrain());
    }
}

TEST_F(BrainTest, NoAnimalRunsOutOfLabelsWithoutItsBrain) {
    for (int theme = 0; theme <= 4; ++theme) {
        buildAnimal(theme);
        animal->addLabel("base");
        animal->playLabelList();
        for (int stretch = 0; stretch < 6; ++stretch) {
            // The frame must pass the middle and then drop back below it, six times over, which
            // needs labels that keep coming. The brain was never switched on, so the animal has to
            // supply them without it.
            EXPECT_TRUE(runUntil([&] { return animal->getCurrentFrame() > kLabelFrames / 2; }, 2)) << theme;
            EXPECT_TRUE(runUntil([&] { return animal->getCurrentFrame() < kLabelFrames / 2; }, 2)) << theme;
        }
    }
}

}  // namespace
