#include "velmoraCppLibs/box2d/XQWorldLayer.h"

#include "velmoraCppLibs/box2d/WorldTest.h"
#include "velmoraCppLibs/scheduler/XQPassiveScheduler.h"

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

namespace {

constexpr float kStep = 1.0F / 60;

class XQWorldLayerTest : public WorldTest {
protected:
    XQWorldLayerTest() {
        layer->getWorldScheduler()->schedule([this](float seconds) { subSteps.push_back(seconds); });
    }

    std::vector<float> subSteps;
};

class Assassin : public XQActor {
public:
    void update() override {
        const engine::Retained<XQWorldLayer> layer = worldLayer;
        layer->removeWorldActor(layer->getWorldActor("victim"));
        layer->removeWorldActor(this);
    }
};

TEST_F(XQWorldLayerTest, ATickRunsOneStepAndAnotherForEachNineTenthsLeftOver) {
    for (const auto& [length, steps] :
         {std::pair{0.2F, 1U}, {1.85F, 1U}, {1.95F, 2U}, {2.85F, 2U}, {2.95F, 3U}}) {
        subSteps.clear();
        engine::director().tick(length * kStep);
        EXPECT_EQ(subSteps.size(), steps) << length;
    }
}

TEST_F(XQWorldLayerTest, TheTimeScaleShortensTheStepAndAPauseStopsIt) {
    engine::scheduler().setTimeScale(0.5F);
    runTicks(1);
    layer->pause();
    runTicks(3);
    EXPECT_THAT(subSteps, ElementsAre(FloatNear(kStep / 2, 1e-6F)));
}

TEST_F(XQWorldLayerTest, APassIsCutIntoAtMostTenSubStepsWithoutSlivers) {
    const std::pair<float, std::vector<float>> cases[] = {
        {0, {0}},
        {kStep + 0.001F, {kStep + 0.001F}},
        {kStep + 0.005F, {kStep, 0.005F}},
        {0.2F, std::vector<float>(10, kStep)},
    };
    for (const auto& [seconds, expected] : cases) {
        subSteps.clear();
        layer->executePhysical(seconds);
        EXPECT_THAT(subSteps, Pointwise(FloatNear(1e-6F), expected)) << seconds;
    }
}

TEST_F(XQWorldLayerTest, DeferredFunctionsRunBeforeThePassAfterTheStepAndAfterThePass) {
    add(box("floor", {0, 0}, b2_staticBody));
    add(box("crate", {0, 20}));
    std::vector<std::string> order;
    layer->applyPhysicalAfterFunc([&] { order.emplace_back("after"); });
    layer->applyPhysicalBeforeFunc([&] { order.emplace_back("before"); });
    layer->applySafeStepFunc([&] { order.emplace_back("at once"); });
    layer->onBegin = [&] {
        layer->applySafeStepFunc([&] { order.emplace_back("between"); });
        order.emplace_back("contact");
    };
    runTicks(2);
    EXPECT_THAT(order, ElementsAre("at once", "before", "contact", "between", "after"));
}

TEST_F(XQWorldLayerTest, AFunctionSurvivesAppendingToItsOwnListAndWhatItAddsRunsInThatPass) {
    int calls = 0;
    layer->applyPhysicalAfterFunc([this, &calls] {
        for (int i = 0; i < 100; ++i) layer->applyPhysicalAfterFunc([&calls] { ++calls; });
        ++calls;
    });
    layer->executePhysical(0);
    EXPECT_EQ(calls, 101);
    EXPECT_TRUE(layer->getWillApplyPhysicalAfterFuncVec().empty());
}

TEST_F(XQWorldLayerTest, AnActorRemovedInsideAStepGoesWhenTheStepEnds) {
    const auto actor = add(box("doomed", {}));
    insideAStep([&] {
        layer->removeWorldActor(actor);
        layer->removeWorldActor(actor);
        EXPECT_NE(actor->getBody(), nullptr);
        EXPECT_FALSE(actor->getActorSkin()->getIsVisible());
    });
    EXPECT_TRUE(actor->getIsDestroyed());
    EXPECT_EQ(layer->getWorldActor("doomed"), nullptr);
}

TEST_F(XQWorldLayerTest, AnUpdateMayRemoveItsOwnActorAndTheNextOne) {
    const auto bystander = add(box("bystander", {0, 100}));
    add(box("victim", {100, 100}));
    add<Assassin>(box("assassin", {200, 100}));
    runTicks(1);
    EXPECT_EQ(layer->getWorld()->GetBodyCount(), 1);
    EXPECT_LT(bystander->getActorSkin()->getPosition().y, 100);
}

TEST_F(XQWorldLayerTest, ARepeatedDisplayIdentifierAddsNothing) {
    const auto first = add(box("twin", {}));
    add(box("twin", {}));
    EXPECT_EQ(log.count("DisplayID is already used!"), 1);
    EXPECT_EQ(layer->getWorld()->GetBodyCount(), 1);
    EXPECT_EQ(layer->getWorldActor("twin"), first.get());
}

TEST_F(XQWorldLayerTest, LeavingTheSceneDestroysTheActorsAndDropsWhatWasDeferred) {
    const auto actor = add(box("crate", {}));
    layer->applyPhysicalAfterFunc([] { ADD_FAILURE(); });
    layer->removeFromParent();
    runTicks(2);
    EXPECT_TRUE(actor->getIsDestroyed());
    EXPECT_EQ(layer->getWorld(), nullptr);
    EXPECT_EQ(layer->getReferenceCount(), 1);
}

}  // namespace
