/*
 * Puts thrown weapons into a running round and checks how they fly, stick, tear loose and drop. A
 * test starts a round with a chosen weapon, launches it with only the ground to hit or ties it to
 * a bare post, lets game time pass, and reads the weapon's state and the copies dropped on the
 * map. The round must start first, because launching asks the inventory for the current weapon.
 */
#include "actors/ActorWeapon.h"

#include <box2d/b2_fixture.h>
#include <box2d/b2_revolute_joint.h>

#include "actors/ActorWeakPoint.h"
#include "play/PlayTest.h"
#include "velmoraCppLibs/box2d/XQBox2dUtils.h"
#include "velmoraCppLibs/utils/XQMathUtils.h"

namespace {

class ActorWeaponTest : public PlayTest {
protected:
    static void start(const std::string& weapon, int theme = 1) {
        startStillDay({.theme = theme, .weapon = weapon, .rules = {"ruleGauge9000"}});
    }

    // A projectile that is not on the map's lists, so that no hit rule touches it.
    static engine::Retained<ActorWeapon> launch(engine::Vec2 fromHunter, float power, float angle) {
        const std::string& id = data().getInventoryData()->getCurrentWeaponData().weaponID;
        XQBodyData* record = data().getBodyDataMp().find("throwWeapon" + id);
        record->setPosition(hunter().getPosition() + fromHunter);
        ActorWeapon* weapon = ActorWeapon::create();
        weapon->setDisplayID(map().getNewDisplayID());
        // The filter and the throw below work on the body, so the actor joins the world first.
        map().addWorldActor(weapon, record);
        XQBox2dUtils::setCollisionFilter(weapon->getBody(), Category::weapon, Mask::groundOnly);
        weapon->startThrow(power, angle);
        // The returned handle keeps the weapon readable after the map has removed it.
        return weapon;
    }

    static engine::Retained<ActorWeapon> stickIn(b2Body* target) {
        engine::Retained<ActorWeapon> weapon = launch({0, 200}, 0, 90);
        weapon->connectBody(target);
        runTicks(1);
        return weapon;
    }

    static b2Body* addPost(const std::string& bodyID) {
        XQBodyData* record = XQBodyData::create();
        record->setBodyID(bodyID);
        ActorBase* post = ActorBase::create();
        post->setDisplayID(map().getNewDisplayID());
        map().addWorldActor(post, record);
        return post->getBody();
    }

    // Looks at the first two joints only: one of them must be a revolute joint, or the cast is
    // wrong.
    static b2RevoluteJoint& pivotOf(const ActorWeapon& weapon) {
        b2JointEdge* edge = weapon.getBody()->GetJointList();
        return *static_cast<b2RevoluteJoint*>(
            (edge->joint->GetType() == e_revoluteJoint ? edge : edge->next)->joint);
    }

    // A round with the weapon of that number, which the weapon learns from its field.
    static void start(int weapon, int theme = 1) {
        // Numbers count from 1: kArrow, 22, reads entry 21.
        start(data().getInventoryData()->getWeaponDataVec().at(weapon - 1).weaponID, theme);
    }

    static constexpr int kSpear = 1;
    static constexpr int kAxe = 4;
    static constexpr int kKnife = 7;
    static constexpr int kArrow = 22;
};

TEST_F(ActorWeaponTest, OnlyTheTipOfASpearCountsAndOfAKnifeOnceItHasTurned) {
    // Each row gives the answers expected 0.25 and 0.35 seconds after the throw: the knife's
    // changes between the two, the others' stay.
    for (const auto& [number, atOnce, later] :
         {std::tuple{kSpear, true, true}, {kKnife, false, true}, {kAxe, false, false}}) {
        start(number);
        const auto weapon = launch({0, 100}, 8, 10);
        runFor(0.25F);
        EXPECT_EQ(weapon->getIsDisableHandleHit(), atOnce) << number;
        runFor(0.1F);
        EXPECT_EQ(weapon->getIsDisableHandleHit(), later) << number;
    }
}

TEST_F(ActorWeaponTest, EachFamilySticksWithItsOwnPlayAndWoodHoldsTighter) {
    // In theme 0 the arrow's limit is 0.67 of that in theme 1: 2.2 x 0.67 = 1.474 degrees. The
    // knife has the pivot alone, with no play.
    const struct {
        int weapon, theme, joints;
        float limit;
    } cases[] = {{kSpear, 1, 2, 15}, {kKnife, 1, 1, 0}, {kArrow, 1, 2, 2.2F}, {kArrow, 0, 2, 1.474F}};
    for (const auto& expected : cases) {
        start(expected.weapon, expected.theme);
        const auto weapon = stickIn(addPost("animalPost"));
        // Ends the test on a wrong count, before pivotOf follows a joint that may not be there.
        ASSERT_EQ(XQBox2dUtils::getJointCount(weapon->getBody()), expected.joints);
        EXPECT_NEAR(XQMathUtils::toDegrees(pivotOf(*weapon).GetUpperLimit()), expected.limit, 0.001);
        EXPECT_FALSE(weapon->getIsThrowing() || weapon->getIsGroundSnaped() || weapon->getIsPullable());
        runFor(0.15F);
        EXPECT_TRUE(weapon->getIsPullable());
    }
}

TEST_F(ActorWeaponTest, ALimbLetsGoSoonerThanTheTrunkAndTheCopyShowsThePullOut) {
    start("C1");
    // The gaps, in metres, bracket each part's limit: a leg holds at 0.9 and tears at 1.1, a trunk
    // holds at 1.9 and tears at 2.1.
    for (const auto& [part, gap, tears] : {std::tuple{"animalLeg", 0.9F, false},
                                           {"animalBody", 1.9F, false},
                                           {"animalLeg", 1.1F, true},
                                           {"animalBody", 2.1F, true}}) {
        b2Body* post = addPost(part);
        const auto weapon = stickIn(post);
        runFor(0.2F);
        post->SetTransform(toMetres({gap, 0}), 0);
        // Called by hand, so that no physics step comes between, in which the joints could draw
        // the two together again.
        weapon->update();
        EXPECT_EQ(weapon->getIsDropAway(), tears) << part << gap;
    }
    runFor(0.2F);
    // The round runs on through all four rows, and two of them tear.
    EXPECT_EQ(findActors(map(), "dropWeapon").size(), 2U);
    EXPECT_THAT(sound.effects, testing::Contains("weapon_pull1.wav"));
}

TEST_F(ActorWeaponTest, AWeaponWhosePartIsRemovedJustFalls) {
    start("A1");
    b2Body* post = addPost("animalPost");
    const auto weapon = stickIn(post);
    runFor(0.2F);
    // Box2D destroys a body's joints with the body, so the drop below meets a weapon with nothing
    // left to let go of.
    map().removeWorldActor(XQActor::fromBody(post));
    runFor(0.2F);
    weapon->dropAwayBody({0, 1}, 0);
    runTicks(1);
    EXPECT_TRUE(weapon->getIsDestroyed());
}

TEST_F(ActorWeaponTest, AWeaponIsDroppedOnlyOnceWithItsFamilysSpin) {
    start("B1");
    const auto axe = launch({0, 200}, 0, 45);
    axe->dropBody();
    axe->dropBody();
    // Its numbers differ on purpose from a plain drop's: the copy's spin of -30 shows that the
    // first call decided.
    axe->dropAwayBody({9, 9}, 9);
    runTicks(1);
    const std::vector<XQActor*> copies = findActors(map(), "dropWeapon");
    ASSERT_EQ(copies.size(), 1U);
    EXPECT_FLOAT_EQ(copies[0]->getBody()->GetAngularVelocity(), -30);
}

TEST_F(ActorWeaponTest, AWeaponBelowTheFieldIsParkedUnderTheHunterAndLeavesNoCopy) {
    start("A1");
    // It starts 51 below the hunter and 300 to the side; the skin then stands 50 straight below,
    // so both coordinates come from the hunter.
    const auto weapon = launch({300, -51}, 8, 90);
    runTicks(1);
    EXPECT_TRUE(weapon->get_isLimitOut());
    EXPECT_THAT(weapon->getActorSkin()->getPosition(), IsNear(hunter().getPosition() - engine::Vec2{0, 50}));
    weapon->dropBody();
    runTicks(1);
    EXPECT_TRUE(weapon->getIsDestroyed());
    EXPECT_TRUE(findActors(map(), "dropWeapon").empty());
}

TEST_F(ActorWeaponTest, ABoomerangPassesThroughAfterAHitAndFallsAtTheEndOfItsPath) {
    start("F1");
    const auto weapon = launch({0, 300}, 0, 45);
    const auto getMask = [&] { return weapon->getBody()->GetFixtureList()->GetFilterData().maskBits; };
    weapon->updateNextHitable();
    runFor(0.75F);
    // launch set this mask itself, so it is the change to flyingWeapon, between 0.75 and 0.9
    // seconds, that shows the weapon switching its own filter.
    EXPECT_EQ(getMask(), Mask::groundOnly);
    runFor(0.15F);
    EXPECT_EQ(getMask(), Mask::flyingWeapon);
    runFor(0.4F);
    EXPECT_EQ(findActors(map(), "dropWeapon").size(), 1U);
}

TEST_F(ActorWeaponTest, TheNearestLiveWeakPointIsGivenOnce) {
    start("A1");
    const auto weapon = launch({0, 200}, 0, 45);
    std::vector<ActorWeakPoint*> points;
    // The order matters: the nearest, at 1, is removed below, and 20 and -20 are equally far from
    // the origin, so the earlier of the two is expected.
    for (const float x : {1.0F, 30.0F, 20.0F, -20.0F}) {
        XQBodyData* record = XQBodyData::create();
        record->setPosition({x, 0});
        points.push_back(ActorWeakPoint::create());
        points.back()->setDisplayID(map().getNewDisplayID());
        map().addWorldActor(points.back(), record);
        weapon->getWeakPointActorVec().emplace_back(points.back());
    }
    map().removeWorldActor(points[0]);
    EXPECT_EQ(weapon->getNearWeakPointActor({}), points[2]);
    // Live points remain, yet a second request gets none.
    EXPECT_EQ(weapon->getNearWeakPointActor({}), nullptr);
}

}  // namespace
