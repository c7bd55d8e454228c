/*
 * Checks what the contact listener hands to the world layer's hooks and how a contact's fixtures
 * are looked up by body identifier. The watched layer stores a copy of each report, so the tests
 * can read them once the steps are over. An actor marked for destruction must cause no reports,
 * even while its body is still in the world.
 */
#include "velmoraCppLibs/box2d/XQContactListener.h"

#include "velmoraCppLibs/box2d/WorldTest.h"

namespace {

using XQContactListenerTest = WorldTest;

TEST_F(XQContactListenerTest, ALandingReportsItsPointAndSpeedOnceAndItsImpulseEveryStep) {
    XQBodyData* floor = box("floor", {}, b2_staticBody);
    floor->setShapeAsBox({640, 32});
    floor->setBodyAllDensity(1, 0.3F, 0);
    add(floor);
    // The crate starts 0.4 pixels above the floor's top, within the skin Box2D keeps around
    // polygons, so it touches in the first step, before gravity has changed its speed of -3.
    XQBodyData* data = box("crate", {64, 32.4F});
    data->setBodyAllDensity(1, 0.3F, 0);
    const auto crate = add(data);
    crate->getBody()->SetLinearVelocity({0, -3});
    runFor(0.4F);

    ASSERT_EQ(layer->begun.size(), 1U);
    EXPECT_THAT(toPixels(layer->begun[0].collidePoint), IsNear({64, 16}, 1));
    // Box2D calls its pre-solve hook in each step of a touching contact, but the layer is to hear
    // of the landing once.
    ASSERT_EQ(layer->preSolved.size(), 1U);
    EXPECT_FLOAT_EQ(layer->preSolved[0].collideVelocity, -3);
    ASSERT_GT(layer->postSolved.size(), 5U);
    EXPECT_NEAR(layer->postSolved.back().normalImpulse, 20.0F / 60 / 2,
                0.02F);  // Its weight, on two corners.

    // Destroying a body ends its contacts, so the removal itself brings the end report.
    layer->removeWorldActor(crate);
    EXPECT_EQ(layer->ended.size(), 1U);
}

TEST_F(XQContactListenerTest, TheContactsOfAnActorOnItsWayOutAreIgnored) {
    add(box("floor", {}, b2_staticBody));
    // The boxes overlap by 12 pixels from the start, so without the mark a contact would begin at
    // once.
    add(box("crate", {0, 20}))->setIsWillDestroy(true);
    runFor(0.5F);
    EXPECT_TRUE(layer->begun.empty() && layer->preSolved.empty() && layer->postSolved.empty() &&
                layer->ended.empty());
}

TEST_F(XQContactListenerTest, LookupsMatchBodyIdentifiersSideAFirst) {
    add(box("ground", {}, b2_staticBody));
    XQBodyData* data = box("animalT0BodyA1", {0, 200});
    data->addFixture();
    // The circle sits 200 pixels below the body's centre, on the ground, while the animal's solid
    // box stays clear of it.
    data->setShapeAsCircle(8, {0, -200});
    data->setFixtureSensor(true);
    const auto animal = add(data);
    layer->applyOnlyContactListener();
    ASSERT_EQ(layer->begun.size(), 1U);
    const xqContactData& contact = layer->begun[0];
    b2Fixture* sensor = contact.GetAnyFixtureByBody(animal->getBody());
    ASSERT_EQ(sensor, contact.fixtureB);

    EXPECT_EQ(toPixels(contact.collidePoint), engine::Vec2{});
    EXPECT_EQ(contact.GetAnyFixtureByBodyID("animal"), sensor);
    EXPECT_EQ(contact.GetOtherFixtureByBodyID("animal"), contact.fixtureA);
    // The plain lookup compares the start of the identifier; the one with "Has" also finds the
    // text further in.
    EXPECT_EQ(contact.GetAnyFixtureByBodyID("T0Body"), nullptr);
    EXPECT_EQ(contact.GetAnyFixtureByBodyIDHas("T0Body"), sensor);
    EXPECT_EQ(contact.GetSensorFixtureByBodyID("animal"), sensor);
    // The animal does own a solid box, but that box is not part of this contact.
    EXPECT_EQ(contact.GetNoneSensorFixtureByBodyID("animal"), nullptr);
    EXPECT_EQ(contact.GetSensorFixtureByBodyID(""), nullptr);
    // The sensor was added second, hence index 1, while -1 stands for no match.
    EXPECT_EQ(contact.GetFixtureIndexByBodyID("animal"), 1);
    EXPECT_EQ(contact.GetFixtureIndexByBodyID("hunter"), -1);
    EXPECT_TRUE(contact.IsAnyFixtureByBodyIDVec({"hunter", "gro"}));
    EXPECT_FALSE(contact.IsAnyFixtureByBodyIDVec({"Body"}));
    EXPECT_TRUE(contact.IsAnyFixtureByBodyIDHasVec({"Body"}));
}

}  // namespace
