/*
 * Checks how nodes order their children, work out their boxes and coordinates, and run timers and
 * actions. The geometry tests compare with boxes worked out by hand; the timing tests count or
 * list callbacks over a given number of ticks.
 */
#include "engine/actions/Actions.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "support/EngineTest.h"

namespace act = engine::actions;
using testing::ElementsAre;

using NodeTest = EngineTest;

TEST_F(NodeTest, ChildrenStandInOrderOfZThenArrival) {
    auto* parent = engine::Node::create();
    for (const auto& [name, z] : {std::pair{"a", 1}, {"b", -1}, {"c", 1}, {"d", 0}}) {
        auto* child = engine::Node::create();
        child->setName(name);
        parent->addChild(child, z);
    }
    const auto order = [&] {
        std::string names;
        for (const engine::Node* child : parent->getChildren()) names += child->getName();
        return names;
    };
    EXPECT_EQ(order(), "bdac");
    // The z is the same, yet setting it counts as a fresh arrival, so a moves after c.
    parent->getChildByName("a")->setZOrder(1);
    EXPECT_EQ(order(), "bdca");
}

TEST_F(NodeTest, ABoxIncludesScaleRotationAndSkewButNotFlipping) {
    engine::director().setContentScale(4);
    folder.writePicture("bar.png", 160, 80);
    auto* sprite = engine::Sprite::create("bar.png");
    sprite->setPosition({100, 100});
    sprite->setFlippedX(true);
    // 160 x 80 pixels at a content scale of 4 are 40 x 20 points, centred on {100, 100}.
    EXPECT_THAT(sprite->getBoundingBox(), IsNear({80, 90, 40, 20}));

    sprite->setAnchor({0, 0});
    sprite->setSkew({45, 0});
    // A skew of 45 degrees shifts the top edge by the height, 20, so the width grows from 40 to
    // 60.
    EXPECT_THAT(sprite->getBoundingBox(), IsNear({100, 100, 60, 20}));

    sprite->setSkew({});
    sprite->setScale(2, 1);
    sprite->setRotation(90);
    // The scaled 80 x 20 turns clockwise about its lower left corner: its length now runs down
    // from 100 to 20.
    EXPECT_THAT(sprite->getBoundingBox(), IsNear({100, 20, 20, 80}));
    EXPECT_EQ(engine::renderToTexture({30, 10}, {})->getSize(), engine::Size(30, 10));
}

TEST_F(NodeTest, ALayerIsPlacedByItsOriginAndScaledAboutItsCentre) {
    auto* layer = engine::Layer::create();
    layer->setPosition({10, 20});
    EXPECT_THAT(layer->getBoundingBox(), IsNear({10, 20, 568, 320}));
    layer->setScale(0.5F);
    EXPECT_THAT(layer->toWorld({284, 160}), IsNear({294, 180}));
    // Half the size about the centre: 10 + 284 - 142 = 152 and 20 + 160 - 80 = 100.
    EXPECT_THAT(layer->toLocal({152, 100}), IsNear({0, 0}));
}

TEST_F(NodeTest, PausingHoldsOnlyWhatTheNodeItselfHasNow) {
    auto* node = engine::Node::create();
    auto* child = engine::Node::create();
    node->addChild(child);
    show(node);
    std::vector<std::string> calls;
    const auto start = [&](engine::Node* on, const std::string& word) {
        on->schedule(word, [&, word](float) { calls.push_back(word + " timer"); }, {.count = 1});
        on->runAction(act::call([&, word] { calls.push_back(word + " action"); }));
    };
    start(node, "old");
    start(child, "child");
    node->pause();
    start(node, "new");
    runTicks(3);
    // Three ticks pass, but each timer has a count of one and each action runs once. Within a tick
    // the timers come before the actions.
    EXPECT_THAT(calls, ElementsAre("child timer", "new timer", "child action", "new action"));

    calls.clear();
    node->resume();
    runTicks(1);
    EXPECT_THAT(calls, ElementsAre("old timer", "old action"));
}

TEST_F(NodeTest, TimersWaitForTheSceneAndEndWithCleanUp) {
    auto* scene = show();
    const auto node = engine::make<engine::Node>();
    int calls = 0;
    node->schedule("timer", [&](float) { ++calls; });
    // Adds 100 against the timer's 1, so 101 means that each ran exactly once in the tick.
    node->runAction(act::repeatForever(act::call([&] { calls += 100; })));
    const auto callsInATick = [&] {
        calls = 0;
        runTicks(1);
        return calls;
    };
    EXPECT_EQ(callsInATick(), 0);
    scene->addChild(node);
    EXPECT_EQ(callsInATick(), 101);
    node->detachFromParent();
    EXPECT_EQ(callsInATick(), 0);
    scene->addChild(node);
    EXPECT_EQ(callsInATick(), 101);
    // Unlike detachFromParent, this ends the timers and actions for good, so adding the node again
    // does not bring them back.
    node->removeFromParent();
    scene->addChild(node);
    EXPECT_EQ(callsInATick(), 0);
}
