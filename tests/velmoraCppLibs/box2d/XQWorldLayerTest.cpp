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

// A world without gravity, whose retests are narrowed or not, over a floor whose top lies at 0.5 m, with a
// body that carries sensors of 0.2 m square.
struct SensorsOverAFloor {
    SensorsOverAFloor(bool isNarrowing, b2Vec2 place) {
        layer->startWorldWithGravity({0, 0}, true, true);
        layer->setIsNarrowingRetests(isNarrowing);
        b2BodyDef floorPlace;
        b2PolygonShape floorShape;
        floorShape.SetAsBox(10, 0.5F);
        world().CreateBody(&floorPlace)->CreateFixture(&floorShape, 0);
        b2BodyDef bodyPlace;
        bodyPlace.type = b2_dynamicBody;
        bodyPlace.position = place;
        body = world().CreateBody(&bodyPlace);
    }
    ~SensorsOverAFloor() { layer->endWorld(); }
    SensorsOverAFloor(const SensorsOverAFloor&) = delete;
    SensorsOverAFloor& operator=(const SensorsOverAFloor&) = delete;

    b2World& world() const { return *layer->getWorld(); }
    b2Fixture* addSensor(b2Vec2 centre) const {
        b2PolygonShape shape;
        shape.SetAsBox(0.1F, 0.1F, centre, 0);
        b2FixtureDef sensor;
        sensor.shape = &shape;
        sensor.isSensor = true;
        return body->CreateFixture(&sensor);
    }
    // Moves the body, then retests it.
    void retestAt(b2Vec2 place, float angle = 0) const {
        body->SetTransform(place, angle);
        layer->retestContactsOf(body);
    }

    const engine::Retained<WatchedWorld> layer = engine::make<WatchedWorld>();
    b2Body* body = nullptr;
};

// A rod with a sensor at its middle and another at its tip swings and drops onto a floor in four tests of
// contacts, the last three retests. The first swing puts only the tip anew in the broad phase, which the
// next step then pairs: the two sensors must meet the floor in the order of a full step.
std::vector<std::string> getLandingOrder(bool isNarrowing) {
    const SensorsOverAFloor rod(isNarrowing, {0, 1});
    const b2Fixture* tip = rod.addSensor({2, 0});
    rod.addSensor({0, 0});

    rod.layer->executeWorldStep(0);
    for (const float height : {1.0F, 0.55F, 0.5F}) rod.retestAt({0, height}, -0.075F);
    std::vector<std::string> order;
    for (const xqContactData& contact : rod.layer->begun) {
        order.emplace_back(contact.GetAnyFixtureByBody(rod.body) == tip ? "tip" : "middle");
    }
    return order;
}

TEST_F(XQWorldLayerTest, ANarrowedRetestPairsInTheOrderOfAFullStep) {
    const std::vector<std::string> full = getLandingOrder(false);
    EXPECT_THAT(full, testing::UnorderedElementsAre("tip", "middle"));
    EXPECT_EQ(getLandingOrder(true), full);
}

// What a world holds and has reported after each of a row of retests.
struct Retested {
    std::vector<int> contactCounts;
    std::size_t begun = 0;
    std::size_t ended = 0;
};

// A sensor whose entry in the broad phase overlaps the floor's, though the shapes do not, is moved in
// retests: aside, anew into the broad phase but still beside the floor's entry; up, out of it; and down,
// into the floor.
Retested retestNearAFloor(bool isNarrowing) {
    const SensorsOverAFloor sensor(isNarrowing, {0, 0.75F});
    sensor.addSensor({0, 0});
    sensor.layer->executeWorldStep(0);
    Retested retested;
    for (const b2Vec2 place : {b2Vec2{0.15F, 0.75F}, b2Vec2{0.15F, 2}, b2Vec2{0.15F, 0.5F}}) {
        sensor.retestAt(place);
        retested.contactCounts.push_back(sensor.world().GetContactCount());
    }
    retested.begun = sensor.layer->begun.size();
    retested.ended = sensor.layer->ended.size();
    return retested;
}

TEST_F(XQWorldLayerTest, ANarrowedRetestKeepsAndLetsGoOfContactsAsAFullStep) {
    const Retested full = retestNearAFloor(false);
    EXPECT_THAT(full.contactCounts, ElementsAre(1, 0, 1));
    EXPECT_EQ(full.begun, 1U);
    const Retested narrowed = retestNearAFloor(true);
    EXPECT_EQ(narrowed.contactCounts, full.contactCounts);
    EXPECT_EQ(narrowed.begun, full.begun);
    EXPECT_EQ(narrowed.ended, full.ended);
}

}  // namespace
