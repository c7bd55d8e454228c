/*
 * Throws weapons at an animal and checks what the hits do to the damage, the combo, the gauge and
 * the weapons that stick or drop. Most tests start a still day with a gauge so large that the
 * animal outlives the throws. As throwAt waits until the weapon has come down, the counters can be
 * read right after it. Tests that need a weapon in flight draw and release it themselves and
 * advance the game tick by tick.
 */
#include <box2d/b2_body.h>

#include "play/PlayTest.h"
#include "velmoraCppLibs/box2d/XQPhysicsUnits.h"

namespace {

class MapLayerHitsTest : public PlayTest {
protected:
    static void startEndlessDay(const std::string& weapon) {
        startStillDay({.number = 21, .weapon = weapon, .rules = {"ruleGauge9000"}});
    }
    // Takes the last actor in the order of findActors, so at least one weapon must have been
    // thrown and still be there.
    static ActorWeapon& lastThrown() {
        return static_cast<ActorWeapon&>(*findActors(map(), "throwWeapon").back());
    }
};

TEST_F(MapLayerHitsTest, ACombosBonusGrowsUntilAMissAndTheHeadCountsThreeTimes) {
    startEndlessDay("A1");
    throwAt("Body");
    EXPECT_EQ(map().getPlayedDamage(), 10);
    throwAt("HeadA1");
    // The first hit gave 10. The second adds a combo bonus of 10 and three times 10 for the head,
    // which makes 50 in all.
    EXPECT_EQ(map().getPlayedDamage(), 10 + (10 + 30));
    EXPECT_EQ(map().getCounters().getPlayedHitCount(), 2);
    throwShort();
    EXPECT_EQ(map().getCounters().getPlayedHitCount(), 0);
    throwAt("Body");

    // After the miss the bonus is gone and a body hit gives the plain 10 again: 10 + 40 + 10 = 60.
    EXPECT_EQ(map().getCounters().getPlayedGauge(), 9000 - 60);
    EXPECT_EQ(map().getAnimalHeadWeapon(), 1);
    EXPECT_EQ(map().getAnimalBodyWeapon(), 2);
    EXPECT_EQ(data().getSettingData()->getCountHitHeadshot(), 1);
}

TEST_F(MapLayerHitsTest, TusksTurnAWeaponAwayAndEndTheCombo) {
    startEndlessDay("A1");
    throwAt("Body");
    throwAt("Horn");
    EXPECT_EQ(map().getPlayedDamage(), 10);
    EXPECT_EQ(map().getCounters().getPlayedHitCount(), 0);
    EXPECT_EQ(findActors(map(), "dropWeapon").size(), 1U);
}

TEST_F(MapLayerHitsTest, TheDottedGuideLiesOnTheFlight) {
    for (const char* weapon : {"A1", "B1", "F1", "H1", "I1"}) {
        SCOPED_TRACE(weapon);
        startEndlessDay(weapon);
        TestPlayer player;
        player.draw({.angle = 25, .power = 4});
        runFor(0.3F);
        // The dots are copied while the weapon is still drawn, as the guide belongs to the aiming.
        // Their positions are relative to the guide, so its own is added.
        std::vector<engine::Vec2> dots;
        for (const engine::Node* dot : hunter().getWeaponGuide()->getChildren())
            dots.push_back(hunter().getWeaponGuide()->getPosition() + dot->getPosition());

        player.release();
        // Each dot stands for one tick of flight, the first for the place after the first tick.
        // The guide must have at least 20 dots.
        for (int step = 0; step < 20; ++step) {
            runTicks(1);
            EXPECT_THAT(lastThrown().getActorSkin()->getPosition(), IsNear(dots[step], 1));
        }
    }
}

class StuckSpearTest : public MapLayerHitsTest, public testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(Days, StuckSpearTest, testing::Values(1, 100), testing::PrintToStringParamName());

TEST_P(StuckSpearTest, StaysInPlaceAsTheAnimalMoves) {
    startStillDay({.number = GetParam(), .rules = {"ruleGauge9000"}});
    throwAt("Body");
    throwAt("HeadA1");
    // Gives the tip in the coordinates of the body that the spear is stuck in. These stay the same
    // while the part moves and turns, unless the spear slips.
    const auto getTipInPart = [](const XQActor* actor) {
        const auto& spear = static_cast<const ActorWeapon&>(*actor);
        return toPixels(spear.getConnectBody()->GetLocalPoint(spear.getKeepingPointInBody("edge")));
    };
    const std::vector<XQActor*> spears = findActors(map(), "throwWeapon");
    const std::array tips{getTipInPart(spears[0]), getTipInPart(spears[1])};

    hunter().addPosition({-400, 0});
    animal().removeLabelList();
    // The list ends with "base", so reaching that label means that the moves before it have been
    // played.
    for (const char* label :
         {"walking", "attack1", "attack2", "defense1", "defense2", "defense3_up", "defense3_down", "base"})
        animal().addLabel(label);
    animal().playLabelList();
    ASSERT_TRUE(runUntil([] { return animal().getCurrentLabel() == "base"; }, 15));
    // The same pointers in the same order show that no spear was lost, and that reading them again
    // below is valid.
    ASSERT_EQ(findActors(map(), "throwWeapon"), spears);
    for (const int i : {0, 1}) EXPECT_THAT(getTipInPart(spears[i]), IsNear(tips[i], 2));
}

TEST_F(MapLayerHitsTest, ShakingLeavesTheLastWeaponAndEndsALostDartsPoison) {
    startEndlessDay("I3");
    throwAt("Body");
    throwAt("Body");
    runFor(0.15F);
    ASSERT_EQ(map().getAnimalBodyWeapon(), 2);
    map().shakeAndDropWeapon({-2, 4}, 3);
    // The second shake finds a single dart left and must not drop it.
    map().shakeAndDropWeapon({-2, 4}, 3);

    runFor(5);
    EXPECT_EQ(map().getAnimalBodyWeapon(), 1);
    // The dart that stays stings four times. By the shake the first had stung twice and the second once.
    EXPECT_THAT(map().getPlayedDamage(), testing::AnyOf(4 * 5 + 15, 2 * 5 + 4 * 15));
}

TEST_F(MapLayerHitsTest, TheAnimalLivesUntilItsWeakPointsAreTaken) {
    startStillDay({.number = 30, .rules = {"ruleGauge10"}});
    const int weakPoints = map().getCounters().getTotalWeakCount();
    ASSERT_GT(weakPoints, 0);
    // One hit empties the gauge of 10, yet the animal must live on, as its weak points are still
    // there.
    throwAt("Nose");
    EXPECT_EQ(map().getCounters().getPlayedGauge(), 0);
    EXPECT_FALSE(animal().getIsDeath());

    ASSERT_TRUE(TestPlayer().playRound(30));
    EXPECT_TRUE(map().getIsCompletedLevel());
    EXPECT_THAT(findActors(map(), "guideWeak"), testing::IsEmpty());
    EXPECT_EQ(data().getSettingData()->getCountHitWeakpoint(), weakPoints);
}

TEST_F(MapLayerHitsTest, ADayWithoutGaugeFallsToTheFirstHit) {
    startStillDay({.rules = {"ruleTimer60"}});
    throwAt("Body");
    EXPECT_TRUE(animal().getIsDeath());
    EXPECT_EQ(map().getPlayedDamage(), 0);
}

TEST_F(MapLayerHitsTest, ABoomerangThatTouchesTheGroundInThePassOfAHitStaysDown) {
    startEndlessDay("F3");
    // With the animal moved away, the boomerang meets nothing but the ground.
    animal().addPosition({600, 0});
    const auto throwDownwards = [] {
        TestPlayer player;
        player.draw({.angle = 110, .power = 8});
        player.release();
    };
    throwDownwards();
    int ticksToGround = 0;
    // Measures the flight with a first throw. The cap of 200 ticks ends the loop even if the
    // weapon stays in the air.
    for (; map().getThrowWeapon() > 0 && ticksToGround < 200; ++ticksToGround) runTicks(1);

    // Box2D seldom reports the two touches in this order, so the hit is reported by hand.
    throwDownwards();
    // Stops one tick short of the landing: if the first throw took 40 ticks, this runs 39. The
    // reported hit and the touch of the ground then fall together in the ticks that follow.
    runTicks(ticksToGround - 1);
    b2Body* boomerang = lastThrown().getBody();
    b2Body* head = animal().getActor("animalT1HeadA1")->getBody();
    xqContactData hit{.fixtureA = boomerang->GetFixtureList(),
                      .fixtureB = head->GetFixtureList(),
                      .bodyA = boomerang,
                      .bodyB = head};
    map().listenerBeginCollision(hit);
    runTicks(2);
    // The damage shows that the hit counted, and the zero below that the boomerang did not fly on
    // after it.
    EXPECT_EQ(map().getPlayedDamage(), 30);
    EXPECT_EQ(map().getThrowWeapon(), 0);
}

TEST_F(MapLayerHitsTest, SpearsInTheGroundBarTheWayAndOnlyFiveStay) {
    startEndlessDay("A1");
    for (int i = 0; i < 7; ++i) throwShort();
    runFor(1.5F);
    EXPECT_EQ(findActors(map(), "throwWeapon").size(), 5U);

    const float ahead = animal().getPosition().x - lastThrown().getActorSkin()->getBoundingRect().centre().x;
    // The argument is a distance in front of the animal. With the spear 100 ahead, 110 is barred,
    // but 90 falls short of it and 330 lies far beyond it.
    EXPECT_TRUE(map().getIsGroundBlock(ahead + 10));
    EXPECT_FALSE(map().getIsGroundBlock(ahead - 10));
    EXPECT_FALSE(map().getIsGroundBlock(ahead * 3 + 30));
}

TEST_F(MapLayerHitsTest, AnAttackKicksASpearOutOfTheGround) {
    startEndlessDay("A1");
    throwShort();
    runFor(0.5F);
    hunter().addPosition({-200, 0});
    // Puts the animal 125 to the right of the spear, within reach of the kick.
    animal().setPosition({getPlaceOf(lastThrown()).x + 125, getGroundLine()});
    animal().play("attack2");
    EXPECT_TRUE(runUntil([] { return !findActors(map(), "dropWeapon").empty(); }, 1));
}

}  // namespace
