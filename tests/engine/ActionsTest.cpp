/*
 * Checks how actions change a node over time, with a sprite on the running scene and ticks of a
 * sixtieth of a second. Tests start actions with runAction and let runTicks or runFor carry them
 * on; one steps its action by hand on a node outside the scene. Later tests let a callback stop,
 * restart or remove the very action or node that is running it. The easing curves are checked on
 * their own, without a scene.
 */
#include "engine/actions/Actions.h"

#include "engine/render/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "support/EngineTest.h"

namespace act = engine::actions;

namespace {

// The sprite member is made before the constructor's body runs, so it can be shown there. Actions
// from count() hold a pointer to the fixture and add to calls.
class ActionsTest : public EngineTest {
protected:
    ActionsTest() { show(sprite); }

    engine::Action* count() {
        return act::call([this] { ++calls; });
    }

    engine::Retained<engine::Sprite> sprite = engine::Sprite::create();
    int calls = 0;
};

}  // namespace

TEST_F(ActionsTest, TheFirstStepCountsAsZero) {
    sprite->runAction(act::sequence({act::moveTo(1, {60, 0}), count()}));
    runTicks(1);
    EXPECT_EQ(sprite->getPosition().x, 0);
    // After 60 ticks only 59/60 of the second has passed, since the first tick counts as zero;
    // hence x is 59. The 61st tick ends the move and runs the call in the same step.
    runTicks(59);
    EXPECT_NEAR(sprite->getPosition().x, 59, 0.01);
    EXPECT_EQ(calls, 0);
    runTicks(1);
    EXPECT_EQ(sprite->getPosition().x, 60);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(sprite->getHasActions());
}

TEST_F(ActionsTest, EachKindGoesFromThePresentValue) {
    sprite->setOpacity(100);
    sprite->setRotation(400);
    sprite->setColour({0, 100, 200});
    sprite->runAction(act::spawn({act::fadeOut(1), act::rotateTo(1, 720), act::tintTo(1, {100, 100, 0}),
                                  act::scaleTo(0.25F, 2, 3), act::skewTo(1, {10, 0}),
                                  act::bezierTo(1, {0, 80}, {80, 80}, {80, 0})}));
    // 31 ticks are 30 intervals, so half a second. Rotation goes from 400 to 720 and is at 560,
    // which shows that 400 is not first reduced to 40. The curve's middle is x = (3 * 80 + 80) / 8
    // = 40 and y = (3 * 80 + 3 * 80) / 8 = 60.
    runTicks(31);
    EXPECT_EQ(sprite->getOpacity(), 50);
    EXPECT_NEAR(sprite->getRotation(), 560, 0.01);
    EXPECT_EQ(sprite->getColour(), (engine::Rgb{50, 100, 100}));
    EXPECT_EQ(sprite->getScaleY(), 3);
    EXPECT_THAT(sprite->getSkew(), IsNear({5, 0}));
    EXPECT_THAT(sprite->getPosition(), IsNear({40, 60}));
    runTicks(30);
    EXPECT_EQ(sprite->getRotation(), 720);
}

TEST_F(ActionsTest, RelativeMovesAddUpAndRepeat) {
    sprite->runAction(act::repeat(act::moveBy(0.25F, {10, 0}), 3));
    // Runs beside the repeated move, and each adds its own share to the position. backOut
    // overshoots on the way but still ends at exactly 20.
    sprite->runAction(act::ease(engine::Ease::backOut, act::moveBy(0.5F, {0, 20})));
    runFor(2);
    EXPECT_THAT(sprite->getPosition(), IsNear({30, 20}));
}

TEST_F(ActionsTest, ForeverTakesManyPeriodsByHandOffTheScene) {
    const auto node = engine::make<engine::Node>();
    auto* action = node->runAction(act::repeatForever(act::sequence({act::moveBy(1, {10, 0}), count()})));
    // The first step counts as zero whatever its length, so without this one the 7.5 s would be
    // lost.
    action->step(0);
    // A single step has to run through seven whole periods, making each call, and then half of the
    // eighth: 7 calls and 75 units.
    action->step(7.5F);
    EXPECT_EQ(calls, 7);
    EXPECT_NEAR(node->getPosition().x, 75, 0.01);
}

TEST_F(ActionsTest, AnAnimationStaysOnItsLastFrame) {
    std::vector<engine::Retained<engine::SpriteFrame>> frames;
    // Each frame has its own width, so the sprite's size tells which one is shown. At 0.05 s a
    // frame lasts three ticks.
    for (const float width : {1.0F, 2.0F, 3.0F}) {
        frames.emplace_back(engine::SpriteFrame::create(engine::renderToTexture({width, 1}, {})));
    }
    sprite->runAction(act::animate(frames, 0.05F));
    std::vector<float> widths;
    for (int tick = 0; tick < 12; ++tick) {
        runTicks(1);
        widths.push_back(sprite->getContentSize().width);
    }
    EXPECT_THAT(widths, testing::ElementsAre(1, 1, 1, 2, 2, 2, 3, 3, 3, 3, 3, 3));
}

// The callback stops the action that is calling it. The rest of that sequence must not run, so
// count() is not reached, and the action must stay valid until its step returns.
TEST_F(ActionsTest, ACallReplacesItsOwnAction) {
    constexpr int kTag = 7;
    const auto replace = [&] {
        sprite->stopActionByTag(kTag);
        sprite->runAction(act::moveTo(0, {5, 5}), kTag);
    };
    sprite->runAction(act::repeatForever(act::sequence({act::call(replace), count(), act::delay(0.001F)})),
                      kTag);
    runFor(1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(sprite->getPosition(), engine::Vec2(5, 5));
}

TEST_F(ActionsTest, ACallRunsItsOwnActionAnewFromTheStart) {
    engine::Action* action = nullptr;
    const auto again = [&] {
        // The first two calls start the action again and the third lets it end. The pointer is
        // captured by reference because it is set only when runAction returns.
        if (++calls < 3) sprite->runAction(action);
    };
    action = sprite->runAction(
        act::spawn({act::sequence({act::delay(1), act::call(again)}), act::moveBy(1, {60, 0})}));
    runFor(1.5F);
    EXPECT_EQ(calls, 1);
    // One full run of 60 plus half of the next is 90. The 3 units of tolerance are three ticks of
    // movement.
    EXPECT_NEAR(sprite->getPosition().x, 90, 3);
    runFor(2);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(sprite->getHasActions());
}

TEST_F(ActionsTest, ANodeRemovesItselfAndIsFreed) {
    const auto witness = engine::make<engine::Object>();
    auto* child = engine::Node::create();
    sprite->addChild(child);
    child->runAction(act::sequence({act::delay(0.1F), act::removeSelf()}));
    // This action does not end by itself and holds a second reference to the witness. The count
    // returns to 1 only if removing the child also frees its actions.
    child->runAction(act::repeatForever(act::call([witness] {})));
    runFor(0.2F);
    EXPECT_TRUE(sprite->getChildren().empty());
    EXPECT_EQ(witness->getReferenceCount(), 1);
}

TEST(EaseTest, CurvesHaveTheirKnownValues) {
    using enum engine::Ease;
    // A parameter of 0 picks the curve's default, which is the exponent 2 for the power curves:
    // powerOut at 0.25 is the square root, 0.5. Back and elastic curves leave the range 0 to 1, so
    // a result below 0 or above 1 is right for them.
    const struct {
        engine::Ease curve;
        float progress, parameter, expected;
    } cases[] = {
        {sineOut, 0.5F, 0, 0.70711F},     {sineInOut, 0.25F, 0, 0.14645F},
        {quadIn, 0.5F, 0, 0.25F},         {cubicOut, 0.5F, 0, 0.875F},
        {quartInOut, 0.75F, 0, 0.96875F}, {quintIn, 0.5F, 0, 0.03125F},
        {expoOut, 0.2F, 0, 0.75F},        {circIn, 0.6F, 0, 0.2F},
        {elasticOut, 0.15F, 0, 1.35355F}, {elasticOut, 0.25F, 0.5F, 1.17678F},
        {backIn, 0.5F, 0, -0.0877F},      {backInOut, 0.25F, 0, -0.09968F},
        {bounceOut, 0.5F, 0, 0.76563F},   {powerIn, 0.5F, 3, 0.125F},
        {powerOut, 0.25F, 0, 0.5F},       {powerInOut, 0.75F, 0, 0.875F},
    };
    for (const auto& [curve, progress, parameter, expected] : cases) {
        EXPECT_NEAR(applyEase(curve, progress, parameter), expected, 1e-4) << static_cast<int>(curve);
    }
}
