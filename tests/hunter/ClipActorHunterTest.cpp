/*
 * Checks the hunter of a running day: how his clip's labels follow each other, how far they carry
 * him, and what becomes of his weapon and body parts. Each test begins with start, then makes
 * requests of him directly or draws and releases through a TestPlayer. Game time moves only as the
 * test runs it, so a check right after a request sees its immediate effect, and one after runFor
 * sees what follows.
 */
#include "hunter/ClipActorHunter.h"

#include "hunter/HunterLabels.h"
#include "play/PlayTest.h"
#include "velmoraCppLibs/box2d/XQPhysicsUnits.h"

namespace {

class ClipActorHunterTest : public PlayTest {
protected:
    // The rule given takes the place of the timer rule, so a test that names another plays without
    // ruleTimer90.
    static void start(const std::string& weapon, const std::string& rule = "ruleTimer90") {
        startStillDay({.weapon = weapon, .rules = {rule, "ruleGauge9000"}});
    }
    // Runs the game until he plays the label, and returns false if the seconds pass first. The
    // time is spent either way.
    static bool reaches(const std::string& label, float seconds = 2) {
        return runUntil([&] { return hunter().getCurrentLabel() == label; }, seconds);
    }
    static std::size_t countThrown() { return findActors(map(), "throwWeapon").size(); }
    static XQSprite& heldSkin() { return *hunter().getWeaponActor()->getActorSkin(); }
};

TEST_F(ClipActorHunterTest, HeFinishesAStrideBeforeHeStandsButAimingCutsItShort) {
    start("A1");
    const float x = hunter().getPosition().x;
    hunter().animateWalkingBackward();
    runTicks(3);
    hunter().animateWalkingStop();
    ASSERT_TRUE(reaches("base"));
    runTicks(3);
    // A whole stride back is 20, though the stop was asked for only 3 ticks into it.
    EXPECT_NEAR(hunter().getPosition().x, x - 20, 0.01);

    hunter().animateWalkingForward();
    runTicks(3);
    hunter().animateReady({}, false);
    const float stopped = hunter().getPosition().x;
    runFor(0.5F);
    // He had set out forward from x - 20, so this proves that the aim caught him in mid-stride,
    // and the next line that the rest of the stride was dropped.
    EXPECT_GT(stopped, x - 20);
    EXPECT_EQ(hunter().getPosition().x, stopped);
}

// His clip's travel is the one length of each move, so that his feet stay where they stand.
TEST_F(ClipActorHunterTest, TheRunUpAndTheRunCarryHimAsFarAsHisClipTravels) {
    start("A1");
    for (const char* label : {HunterLabel::runReady, HunterLabel::run}) {
        const float travel = hunter().getClipData()->getTravel(label);
        EXPECT_GT(travel, 0) << label;
        const float x = hunter().getPosition().x;
        hunter().removeLabelList();
        hunter().addLabel(label);
        // Standing follows the move in the list, which gives the move an end that the test can
        // wait for.
        hunter().addLabel(HunterLabel::base, XQSpriteClip::kForever);
        hunter().playLabelList();
        ASSERT_TRUE(runUntil([] { return hunter().getCurrentLabel() == HunterLabel::base; }, 2)) << label;
        runTicks(3);
        EXPECT_NEAR(hunter().getPosition().x, x + travel, 0.01) << label;
    }
}

TEST_F(ClipActorHunterTest, TheDrawLastsTheWeaponsTimeAndBacksOffWithoutPower) {
    start("H1");
    hunter().animateReady({}, false);
    EXPECT_FLOAT_EQ(hunter().getCurrentDuration(), 0.25F);
    EXPECT_FALSE(hunter().getIsThrowReady());
    // The release comes at the very start of the draw, so he goes back to standing. Wherever the
    // clip goes on from, the frame must lie within it.
    hunter().animateShoot();
    EXPECT_LE(hunter().getCurrentFrame(), hunter().getTotalFrame());
    ASSERT_TRUE(reaches("base"));

    TestPlayer player;
    player.draw();
    EXPECT_TRUE(hunter().getWeaponGuide()->getIsVisible());
    // The draw is complete here and only the force is missing, which alone must be enough to turn
    // the release into backing off.
    hunter().setWeaponForce(0);
    player.release();
    EXPECT_EQ(hunter().getCurrentLabel(), "throwReadyBack");
    EXPECT_FALSE(hunter().getWeaponGuide()->getIsVisible());
    EXPECT_TRUE(hunter().getLiveChainShootVec().empty());
}

TEST_F(ClipActorHunterTest, ProjectilesLeaveOneThrowApartAndAWaitingFingerDrawsAgain) {
    start("A3");
    TestPlayer player;
    player.draw({.angle = 15});
    player.release();
    // The first projectile leaves with the release and the others 0.15 s apart: one at 0 s, two at
    // 0.15 s, three at 0.3 s. The whole throw then makes a single chain entry of 3.
    for (std::size_t thrown = 1; thrown <= 3; ++thrown) {
        EXPECT_EQ(countThrown(), thrown);
        runFor(0.15F);
    }
    EXPECT_THAT(hunter().getLiveChainShootVec(), testing::ElementsAre(3));

    // Stands for a finger already down: the next draw begins by itself, without force as nothing
    // has been dragged yet.
    hunter().setIsPressShooting(true);
    ASSERT_TRUE(reaches("throwReady"));
    EXPECT_EQ(hunter().getWeaponForce(), 0);
}

TEST_F(ClipActorHunterTest, DeathOnReleaseLetsOnlyTheFirstProjectileGo) {
    start("A3");
    TestPlayer player;
    player.draw({.angle = 15});
    hunter().animateShoot();
    hunter().animateDeath({});
    // Long enough for the second and third projectiles, due 0.15 s and 0.3 s after the first, had
    // death not stopped them.
    runFor(0.5F);
    EXPECT_EQ(countThrown(), 1U);
    EXPECT_FALSE(heldSkin().getIsVisible());
}

TEST_F(ClipActorHunterTest, NoWeaponComesBackAfterTheLastOne) {
    start("A1", "ruleSpear1");
    TestPlayer player;
    player.draw({.angle = 15});
    player.release();
    runFor(0.7F);
    EXPECT_EQ(heldSkin().getOpacity(), 0);
}

TEST_F(ClipActorHunterTest, TheHintComesAfterAWhileOfStandingAndGoesWithTheFirstDrag) {
    start("A1");
    hunter().animateWalkingBackward();
    EXPECT_FALSE(hunter().getArrowSprite()->getIsVisible());
    hunter().animateWalkingStop();
    ASSERT_TRUE(reaches("base"));
    // The hint is still unseen after 1.1 s of standing and fully shown after 1.6 s, so its wait
    // and fade both end between the two checks.
    runFor(1.1F);
    EXPECT_EQ(hunter().getArrowSprite()->getOpacity(), 0);
    runFor(0.5F);
    EXPECT_EQ(hunter().getArrowSprite()->getOpacity(), 255);

    TestPlayer().draw();
    // The arrow is removed, not hidden, so its pointer has to be fetched anew and may be null.
    EXPECT_EQ(hunter().getArrowSprite(), nullptr);
}

TEST_F(ClipActorHunterTest, GivingUpBacksOffDropsTheWeaponAndEndsAllRequests) {
    start("A1");
    TestPlayer player;
    player.draw();
    hunter().animateRenounce();
    EXPECT_EQ(hunter().getCurrentLabel(), "throwReadyBack");
    ASSERT_TRUE(reaches("failLoop", 4));
    // Neither walking nor aiming may bring him out of failLoop once he has given up.
    hunter().animateWalkingBackward();
    hunter().animateReady({}, false);
    runFor(2);
    EXPECT_EQ(hunter().getCurrentLabel(), "failLoop");
    EXPECT_NEAR(heldSkin().getPosition().y, getGroundLine(), 10);
}

TEST_F(ClipActorHunterTest, GivingUpWithAnEmptyHandLeavesNoWeaponHangingInTheAir) {
    start("A1");
    TestPlayer player;
    player.draw({.angle = 15});
    player.release();
    // The weapon has been thrown and the next is not yet in his hand, so there is none to drop.
    ASSERT_TRUE(reaches("throwup"));
    hunter().animateRenounce();
    ASSERT_TRUE(reaches("fail"));
    EXPECT_FALSE(heldSkin().getIsVisible());
}

TEST_F(ClipActorHunterTest, DeathFlingsAllButTheHeadAndEverythingComesToLieOnTheGround) {
    start("H2");
    hunter().animateDeath({-5, 10});
    // A second death must change nothing: the body keeps (-5, 10) from the first.
    hunter().animateDeath({50, 50});
    EXPECT_EQ(hunter().getActor("hunterBodyA1")->getBody()->GetLinearVelocity(), b2Vec2(-5, 10));
    EXPECT_EQ(hunter().getActor("hunterHeadA1")->getBody()->GetLinearVelocity(), b2Vec2(0, 0));
    EXPECT_GE(hunter().getActor("accessoryH2Bow")->getBody()->GetLinearVelocity().y, 5);

    runFor(5);
    // A limb may stick up.
    for (const char* name : {"hunterBodyA1", "hunterHeadA1", "accessoryH2Bow", "accessoryHBag"}) {
        EXPECT_LT(getPlaceOf(*hunter().getActor(name)).y, getGroundLine() + 25) << name;
    }
    for (const auto& [name, part] : hunter().getActorMp()) {
        if (part->getBody() && !part->getBody()->IsEnabled()) continue;  // The arrow, which he had not drawn.
        ASSERT_NE(part->getBody(), nullptr) << name;
        EXPECT_LT(part->getBody()->GetLinearVelocity().Length(), 0.1F) << name;
        // The 2 pixels allow for parts sinking slightly into the ground, while anything that fell
        // through it would fail.
        EXPECT_GT(toPixels(part->getBody()->GetWorldCenter()).y, getGroundLine() - 2) << name;
    }
}

}  // namespace
