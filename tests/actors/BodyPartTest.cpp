// The small actors: ground shadows and weak points.
#include "actors/ActorShadowable.h"
#include "actors/ActorWeakPoint.h"
#include "actors/Field.h"
#include "support/EngineTest.h"
#include "velmoraCppLibs/box2d/XQPhysicsUnits.h"
#include "velmoraCppLibs/box2d/XQWorldLayer.h"

namespace {

constexpr engine::Rgb kShadowColour{60, 50, 40};

class BodyPartTest : public EngineTest {
protected:
    BodyPartTest() {
        folder.writePicture("part.png", 44, 4);
        // Twice as wide as part.png, so a level actor needs a shadow scale of 44 / 88 = 0.5.
        folder.writePicture("game_decoWeaponShadowA1.png", 88, 8);
        // Without gravity a body stays where place puts it.
        world->startWorldWithGravity({0, 0}, false, false);
        show(world);
    }

    template <class Actor, class... Args>
    engine::Retained<Actor> add(const std::string& displayID, Args... args) {
        XQBodyData* body = XQBodyData::create();
        body->setImagePath("part.png");
        body->setAnchorPoint({0.5F, 0.5F});
        body->setBodyType(b2_dynamicBody);
        body->setShapeAsCircle(2);
        Actor* actor = Actor::create(args...);
        actor->setDisplayID(displayID);
        world->addWorldActor(actor, body);
        return actor;
    }

    static void place(XQActor& actor, float height, float rotation) {
        actor.getBody()->SetTransform(toMetres({100, getGroundLine() + height}), toBodyAngle(rotation));
    }

    // Relies on the shadow coming before its actor among the world's children, so it is of use
    // only after showShadow.
    engine::Node& getShadow() const { return *world->getChildren().front(); }

    engine::Retained<XQWorldLayer> world = engine::make<XQWorldLayer>();
};

TEST_F(BodyPartTest, AShadowDarkensNearTheGroundAndIsAsWideAsItsActor) {
    const auto actor = add<ActorShadowable>("quiver", kShadowColour);
    place(*actor, 200, 90);
    actor->showShadow();
    runTicks(3);
    EXPECT_EQ(getShadow().getOpacity(), 0);
    // Turned upright, the actor covers almost no ground, yet the scale is still 0.1 and not 0.
    EXPECT_FLOAT_EQ(getShadow().getScaleX(), 0.1F);

    place(*actor, 0, 0);
    // Each tick closes half the gap to 255, rounded up: 0 + 128 = 128, then 127 are left and 128 +
    // 64 = 192, then 63 are left and 192 + 32 = 224.
    for (const int opacity : {128, 192, 224, 240, 248, 252, 254, 255}) {
        runTicks(1);
        EXPECT_EQ(getShadow().getOpacity(), opacity);
    }
    EXPECT_FLOAT_EQ(getShadow().getScaleX(), -0.5F);
    EXPECT_THAT(getShadow().getPosition(), IsNear({100, getGroundLine()}));

    actor->hideShadow(0.1F);
    // Asked for again once hiding has begun, the shadow still fades out; it stays in the world
    // unseen, as one of the two children.
    actor->showShadow();
    runFor(0.5F);
    EXPECT_EQ(getShadow().getOpacity(), 0);
    EXPECT_EQ(world->getChildren().size(), 2);
}

TEST_F(BodyPartTest, AnActorThatSinksOutOfSightLeavesTheWorldWithItsShadow) {
    // A bare pointer keeps no hold on the actor, so it must not be followed once the world has
    // removed it.
    ActorShadowable* actor = add<ActorShadowable>("quiver", kShadowColour);
    actor->showShadow();
    // The limit lies between 49 and 51 below the ground line: this height stays, the next one
    // leaves.
    place(*actor, -49, 0);
    runTicks(3);
    ASSERT_EQ(world->getWorldActor("quiver"), actor);
    place(*actor, -51, 0);
    runTicks(2);
    EXPECT_EQ(world->getWorldActor("quiver"), nullptr);
    EXPECT_THAT(world->getChildren(), testing::IsEmpty());
}

TEST_F(BodyPartTest, NeighbouringWeakPointsPulseInTurn) {
    const auto first = add<ActorWeakPoint>("first");
    // Made right after the first, it starts at the other end of the pulse, and 1.5 seconds swap
    // the two sizes.
    const auto second = add<ActorWeakPoint>("second");
    EXPECT_NEAR(first->getActorSkin()->getScale(), 0.5F, 0.01F);
    EXPECT_NEAR(second->getActorSkin()->getScale(), 1, 0.01F);
    runFor(1.5F);
    EXPECT_NEAR(first->getActorSkin()->getScale(), 1, 0.03F);
    EXPECT_NEAR(second->getActorSkin()->getScale(), 0.5F, 0.03F);
}

}  // namespace
