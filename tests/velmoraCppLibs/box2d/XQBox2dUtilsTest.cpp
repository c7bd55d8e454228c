/*
 * Checks the helpers for forces, collision filters and distance joints against values worked out
 * by hand. These rely on boxes of one square metre, which have a mass of 1 unless their density is
 * changed, and on a gravity of 20 m/s² downwards.
 */
#include "velmoraCppLibs/box2d/XQBox2dUtils.h"

#include <numbers>

#include "velmoraCppLibs/box2d/WorldTest.h"

namespace {

using XQBox2dUtilsTest = WorldTest;

TEST_F(XQBox2dUtilsTest, ForcesTurnClockwiseAndCanCancelGravity) {
    b2Body* body = add(box("crate", {}))->getBody();
    XQBox2dUtils::setBodyDensity(2, body);
    // The mass is now 2, so 40 N cancel gravity. This has to follow the change of density, as the
    // force depends on the mass.
    body->ApplyForceToCenter(XQBox2dUtils::getForceForGravityFree(body), true);
    // Turned clockwise by 90 degrees the push is (120, 0), and 120 / 2 / 60 gives 1 m/s after one
    // tick.
    XQBox2dUtils::applyForce({0, 120}, body, 90);
    runTicks(1);
    EXPECT_NEAR(body->GetLinearVelocity().x, 1, 1e-4);
    EXPECT_NEAR(body->GetLinearVelocity().y, 0, 1e-4);
}

TEST_F(XQBox2dUtilsTest, AFilterReachesEveryFixtureAndKeepsItsGroup) {
    XQBodyData* data = box("crate", {});
    data->addFixture();
    data->setShapeAsCircle(5);
    data->setBodyAllGroupIndex(-3);
    b2Body* body = add(data)->getBody();
    // Only the category and the mask are passed in, so the group of -3 from the record has to
    // survive in both fixtures.
    XQBox2dUtils::setCollisionFilter(body, 2, 129);
    for (const b2Fixture* fixture : {body->GetFixtureList(), body->GetFixtureList()->GetNext()}) {
        const b2Filter& filter = fixture->GetFilterData();
        EXPECT_EQ(std::tuple(filter.categoryBits, filter.maskBits, filter.groupIndex),
                  std::tuple(2, 129, -3));
    }
}

TEST_F(XQBox2dUtilsTest, ARodTakesItsLengthAndASpringSagsByItsFrequency) {
    b2Body* hook = add(box("hook", {}, b2_staticBody))->getBody();
    b2Body* onRod = add(box("onRod", {0, -64}))->getBody();
    b2Body* onSpring = add(box("onSpring", {0, -192}))->getBody();
    // The bodies start 2 m apart, so the box must come to hang at the rod's length and not at the
    // starting distance.
    XQBox2dUtils::createDistanceJoint(hook, onRod, {0, 0}, onRod->GetPosition(), {.length = 3});
    XQBox2dUtils::createDistanceJoint(hook, onSpring, {0, 0}, onSpring->GetPosition(),
                                      {.length = 7, .frequencyHz = 1, .dampingRatio = 1});
    runFor(4);

    constexpr float kOmega = 2 * std::numbers::pi_v<float>;
    EXPECT_NEAR(onRod->GetPosition().y, -3, 0.01);
    // At rest the spring is stretched by g / omega², which is 20 / 39.5 = 0.51 m whatever the
    // mass. Critical damping lets it settle within the four seconds.
    EXPECT_NEAR(onSpring->GetPosition().y, -7 - 20 / (kOmega * kOmega), 0.01);
    EXPECT_FLOAT_EQ(XQBox2dUtils::getConnectedBodyMass(hook), 2);
    EXPECT_EQ(XQBox2dUtils::createDistanceJoint(hook, hook, {0, 0}, {1, 1}, {}), nullptr);
}

TEST_F(XQBox2dUtilsTest, ASpringBetweenBodiesOfAClipLeavesWhatHangsOnThemAlone) {
    b2Body* trunk = add(box("trunk", {}))->getBody();
    b2Body* head = add(box("head", {64, 0}))->getBody();
    b2Body* hanging = add(box("hanging", {64, -64}))->getBody();
    XQBox2dUtils::createDistanceJoint(trunk, head, {1, 0}, {1, 0}, {.frequencyHz = 4, .dampingRatio = 4});
    XQBox2dUtils::createDistanceJoint(head, hanging, {2, 0}, {2, -2}, {.length = 2});
    // Kinematic bodies have no inverse mass, so the spring between these two has nothing it can
    // move.
    trunk->SetType(b2_kinematicBody);
    head->SetType(b2_kinematicBody);
    runFor(0.1F);
    // In free fall the box would have dropped about 0.1 m by now, ten times the tolerance.
    EXPECT_NEAR(hanging->GetPosition().y, -2, 0.01);
}

}  // namespace
