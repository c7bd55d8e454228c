/*
 * Checks how an actor ties its Box2D body to the sprites that show it: normally the skin follows
 * the body, but the actor can be passive or let the skin lead. Hiding, breaking down and removal
 * change the body or its joints, so when they are asked for inside a step they are put off until
 * it ends, and by then the actor may be gone.
 */
#include "velmoraCppLibs/box2d/XQActor.h"

#include "velmoraCppLibs/box2d/WorldTest.h"

namespace {

using XQActorTest = WorldTest;

TEST_F(XQActorTest, SkinShadowAndPointsArePlacedEvenForAStaticBody) {
    folder.writePicture("crate.png", 8, 8);
    XQBodyData* data = box("crate", {16, 16}, b2_staticBody);
    data->setImagePath("crate.png");
    data->setBodyScale(2);
    data->setRotation(90);
    data->setShadowLength(10);
    data->getJointPointMp()["lid"] = {16, 0};
    const auto actor = add(data);

    EXPECT_THAT(actor->getActorSkin()->getPosition(), IsNear({32, 32}));
    EXPECT_FLOAT_EQ(actor->getActorSkin()->getRotation(), -90);
    // The shadow lies 10 pixels away, 20 degrees to the right of straight down: 10 sin 20 = 3.42
    // and 10 cos 20 = 9.4.
    EXPECT_THAT(actor->getShadowSkin()->getPosition(), IsNear({35.42F, 22.6F}));
    EXPECT_EQ(actor->getShadowSkin()->getOpacity(), 51);
    // The point (16, 0) is doubled to (32, 0), turned by 90 degrees to (0, 32) and added to the
    // skin's place at (32, 32).
    EXPECT_THAT(actor->getKeepingPointInSkin("lid"), IsNear({32, 64}));

    layer->removeWorldActor(actor);
    EXPECT_TRUE(layer->getChildren().empty());
}

TEST_F(XQActorTest, TheBodyDrivesTheSkinUnlessTheActorIsPassiveOrTheSkinIsInControl) {
    const auto falling = add(box("falling", {0, 100}));
    const auto passive = add(box("passive", {100, 100}));
    const auto steered = add(box("steered", {200, 100}));
    passive->setIsPassiveUpdate(true);
    steered->setIsSkinControlMode(true);
    steered->getActorSkin()->setPosition({320, 64});
    runTicks(10);

    EXPECT_LT(falling->getActorSkin()->getPosition().y, 95);
    EXPECT_THAT(passive->getActorSkin()->getPosition(), IsNear({100, 100}));
    EXPECT_THAT(toPixels(steered->getBody()->GetPosition()), IsNear({320, 64}));
}

TEST_F(XQActorTest, RestIsReportedOnTheTwentiethStillUpdate) {
    // Gravity does not pull a kinematic body, so it is still from the first update on.
    const auto actor = add(box("crate", {}, b2_kinematicBody));
    actor->setIsHoldingCheck(true);
    runTicks(19);
    EXPECT_FALSE(actor->getIsHoldingMove());
    runTicks(1);
    EXPECT_TRUE(actor->getIsHoldingMove());

    // A shift of one metre without a turn ends the rest in movement only.
    actor->getBody()->SetTransform({1, 0}, 0);
    runTicks(1);
    EXPECT_FALSE(actor->getIsHoldingMove());
    EXPECT_TRUE(actor->getIsHoldingRotate());
}

TEST_F(XQActorTest, HidingTakesTheBodyOutOfTheWorldOnceTheStepIsOver) {
    const auto actor = add(box("hidden", {}));
    insideAStep([&] {
        actor->hide();
        // Hiding must not nest: the single show below has to undo both calls.
        actor->hide();
    });
    EXPECT_FALSE(actor->getBody()->IsEnabled());
    actor->show();
    EXPECT_TRUE(actor->getBody()->IsEnabled());
    EXPECT_TRUE(actor->getActorSkin()->getIsVisible());
}

TEST_F(XQActorTest, BreakingDownCutsTheJointsAndTossesTheBodyUp) {
    const auto post = add(box("post", {}, b2_staticBody));
    const auto sign = add(box("sign", {0, 64}, b2_kinematicBody));
    XQBox2dUtils::createDistanceJoint(post->getBody(), sign->getBody(), {0, 0}, {0, 2}, {.length = 2});
    sign->breakDown();
    runTicks(2);
    EXPECT_EQ(XQBox2dUtils::getJointCount(post->getBody()), 0);
    EXPECT_GT(sign->getBody()->GetLinearVelocity().y, 1);
    runFor(1.5F);
    EXPECT_LT(sign->getActorSkin()->getPosition().y, -100);
    // The sign has fallen through the post right beneath it, so it must have stopped colliding.
    EXPECT_TRUE(layer->begun.empty());
}

TEST_F(XQActorTest, DeferredChangesDoNothingOnceTheActorHasGone) {
    // With a plain pointer the test has no hold of its own on the actor when the removal goes
    // through after the step.
    XQActor* actor = add(box("doomed", {}));
    insideAStep([&] {
        layer->removeWorldActor(actor);
        actor->updateBody();
        actor->hide();
        actor->breakDown();
    });
    runTicks(1);
    EXPECT_EQ(layer->getWorld()->GetBodyCount(), 2);
}

}  // namespace
