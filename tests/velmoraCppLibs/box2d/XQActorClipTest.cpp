/*
 * Checks how a clip takes actors' bodies out of the hands of physics while it plays and gives them
 * back when it stops or detaches them. The clip runs at 60 frames a second, so one tick is one
 * frame. Switches asked for from a contact hook must wait until the step is over, since Box2D
 * locks the world during it.
 */
#include "velmoraCppLibs/box2d/XQActorClip.h"

#include "velmoraCppLibs/box2d/WorldTest.h"

namespace {

class XQActorClipTest : public WorldTest {
protected:
    XQActorClipTest() {
        data->setRate(60);
        addLabel(*data, "walk", 10, {"leg", "fur", "ghost"});
        clip->addActor(leg);
        clip->addActor(fur);
        // The entry is only the start of "fur", yet it is enough to disable that actor's body
        // during play.
        clip->getDisableBodyUpdateIDVec().emplace_back("fu");
    }

    engine::Retained<XQClipData> data = engine::make<XQClipData>();
    engine::Retained<XQActorClip> clip = engine::make<XQActorClip>(data, layer);
    engine::Retained<XQActor> leg = add(box("leg", {0, 500}));
    engine::Retained<XQActor> fur = add(box("fur", {200, 500}));
};

TEST_F(XQActorClipTest, BodiesFollowTheFramesInPhysicsTimeAndAreHandedBackOnStop) {
    clip->play("walk");
    clip->startAutoUpdate();
    // Play shows frame 1, so two ticks lead to frame 3, at (30, 5) and 90 degrees. The ticks after
    // the pause must add nothing.
    runTicks(2);
    layer->pause();
    runTicks(2);
    EXPECT_EQ(leg->getBody()->GetType(), b2_kinematicBody);
    EXPECT_THAT(toPixels(leg->getBody()->GetPosition()), IsNear({30, 5}));
    EXPECT_NEAR(leg->getBody()->GetAngle(), -b2_pi / 2, 1e-5);
    EXPECT_FALSE(fur->getBody()->IsEnabled());

    clip->stop();
    EXPECT_EQ(fur->getBody()->GetType(), b2_dynamicBody);
    EXPECT_TRUE(fur->getBody()->IsEnabled());
    EXPECT_THAT(toPixels(fur->getBody()->GetPosition()), IsNear({30, 5}));
}

TEST_F(XQActorClipTest, ADetachedActorFallsUntilItIsAttachedAgain) {
    clip->play("walk", XQSpriteClip::kForever);
    clip->startAutoUpdate();
    clip->detachActorInClip("leg");
    runFor(0.5F);
    EXPECT_LT(leg->getActorSkin()->getPosition().y, -50);
    clip->attachActorInClip("leg");
    runTicks(1);
    EXPECT_NEAR(toPixels(leg->getBody()->GetPosition()).y, 5, 0.01);
}

TEST_F(XQActorClipTest, SwitchesAskedForInsideAStepRunInOrderAfterIt) {
    clip->play("walk");
    insideAStep([&] {
        // Were this stop to take effect after the play that follows, the leg would end up dynamic.
        clip->stop();
        clip->play("walk");
        clip->detachActorInClip("fur");
    });
    EXPECT_EQ(leg->getBody()->GetType(), b2_kinematicBody);
    EXPECT_EQ(fur->getBody()->GetType(), b2_dynamicBody);
}

TEST_F(XQActorClipTest, ADeferredSwitchOutlivesTheOwnersHoldOnTheClip) {
    clip->play("walk");
    insideAStep([&] {
        clip->stop();
        // The fixture's hold goes while the stop is still waiting, so the pending switch must
        // itself keep alive what it needs.
        clip = nullptr;
    });
    EXPECT_EQ(leg->getBody()->GetType(), b2_dynamicBody);
}

TEST_F(XQActorClipTest, MomentumComesFromTheNextFrameOrElseFromTheClipsOwnMovement) {
    clip->gotoAndPlay("walk", 4);
    clip->stopAndApplyMomentum(0.5F);
    // Frame 5 lies 10 pixels and 30 degrees beyond frame 4, and half of that is 5 and 15.
    EXPECT_EQ(leg->getBody()->GetLinearVelocity(), b2Vec2(5, 0));
    EXPECT_EQ(leg->getBody()->GetAngularVelocity(), 15);

    clip->gotoAndPlay("walk", 10);
    // Frame 10 has no successor, so the clip's own shift of (-6, 2) is halved instead.
    clip->addPosition({-6, 2});
    clip->update(0);
    clip->stopAndApplyMomentum(0.5F);
    EXPECT_EQ(leg->getBody()->GetLinearVelocity(), b2Vec2(-3, 1));
}

TEST_F(XQActorClipTest, AnActorWhosePictureIsMissingKeepsAWorkingBody) {
    XQBodyData* record = box("ghost", {400, 500});
    record->setImagePath("missing.png");
    const auto ghost = add(record);
    clip->addActor(ghost);
    clip->play("walk");
    EXPECT_FALSE(clip->getSpriteMp().contains("ghost"));
    EXPECT_EQ(ghost->getBody()->GetType(), b2_kinematicBody);
    clip->stopAndApplyMomentum(1);
    runFor(0.2F);
    // A fall of 0.2 seconds covers about 13 pixels, whereas a body left kinematic would not sink
    // at all.
    EXPECT_LT(toPixels(ghost->getBody()->GetPosition()).y, 495);
}

}  // namespace
