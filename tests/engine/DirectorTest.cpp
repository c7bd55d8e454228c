/*
 * Checks the order in which scenes enter, leave and are cleaned up when the director replaces
 * them, at once or through a fade. Witness nodes write each callback and touch into one shared
 * list, which a test empties with take() before the part it wants to look at. Replacements take
 * effect on a tick, so each is followed by runTicks or runFor. The last tests cover the writing of
 * preferences and the view's geometry.
 */
#include "engine/input/Input.h"
#include "engine/io/Preferences.h"
#include "engine/scene/FadeTransition.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

using Events = std::vector<std::string>;

// Writes down its lifecycle callbacks and touches under its label. It keeps a bare pointer to the
// list, which must therefore outlive the node.
class Witness : public engine::Node {
public:
    bool init(std::string label, Events* record) {
        setName(std::move(label));
        events = record;
        auto* listener = engine::TouchListener::create();
        // The comma expression notes the touch and then returns true, which claims it.
        listener->onBegan = [this](const engine::Touch&) { return note("touched"), true; };
        engine::input().addListener(listener, this);
        return true;
    }

    void onEnter() override { note("enters"), Node::onEnter(); }
    void onEnterTransitionFinished() override { note("entered"), Node::onEnterTransitionFinished(); }
    void onExitTransitionStart() override { note("leaves"), Node::onExitTransitionStart(); }
    void onExit() override { note("left"), Node::onExit(); }
    void onCleanup() override { note("cleaned"), Node::onCleanup(); }

private:
    void note(const std::string& event) { events->push_back(getName() + " " + event); }

    Events* events = nullptr;
};

// The events outlive the scenes, which go with the fixture's base.
struct Record {
    Events events;
};

// Bases are destroyed in reverse order, so Record has to stand first: the witnesses still write
// while EngineTest takes the scenes down.
class DirectorTest : protected Record, public EngineTest {
protected:
    engine::Scene* sceneWith(const std::string& name) {
        auto* scene = engine::Scene::create();
        scene->addChild(engine::Node::create());
        // The witness is a grandchild of the scene, so it hears of an event only if the callbacks
        // go down more than one level.
        scene->getChildren().front()->addChild(engine::create<Witness>(name, &events));
        return scene;
    }

    void fadeTo(const std::string& name) {
        engine::director().replaceScene(
            engine::FadeTransition::create(0.4F, sceneWith(name), engine::kBlack));
    }

    Events take() { return std::exchange(events, {}); }
};

}  // namespace

TEST_F(DirectorTest, ReplacingIsDeferredAndReachesEveryDescendant) {
    engine::director().replaceScene(sceneWith("a"));
    EXPECT_TRUE(events.empty());
    runTicks(1);
    EXPECT_THAT(take(), ElementsAre("a enters", "a entered"));

    engine::director().replaceScene(sceneWith("skipped"));
    // Overtakes a scene that is still waiting for its tick. That one is cleaned up without having
    // entered, and a leaves completely before b enters.
    engine::director().replaceScene(sceneWith("b"));
    runTicks(1);
    EXPECT_THAT(take(),
                ElementsAre("skipped cleaned", "a leaves", "a left", "a cleaned", "b enters", "b entered"));

    // The running scene has already finished entering, so a late child gets both callbacks
    // straight away, without a tick.
    engine::director().getRunningScene()->addChild(engine::create<Witness>("late", &events));
    EXPECT_THAT(take(), ElementsAre("late enters", "late entered"));
}

TEST_F(DirectorTest, DuringAFadeTheNewSceneTicksAndTakesNoInput) {
    engine::director().replaceScene(sceneWith("a"));
    runTicks(1);
    take();
    fadeTo("b");
    runTicks(1);
    EXPECT_THAT(take(), ElementsAre("a leaves", "b enters"));

    engine::director().getRunningScene()->schedule("key", [&](float) { events.emplace_back("tick"); },
                                                   {.count = 1});
    tap({1, 1});
    // The fade's 0.4 s are 24 ticks, so b is still fading in here. The tick is recorded, but the
    // tap just before left no mark.
    runTicks(22);
    EXPECT_THAT(take(), ElementsAre("tick"));
    // The last tick of the fade ends a and completes b's entry, and from then on b takes touches.
    runTicks(1);
    tap({1, 1});
    EXPECT_THAT(take(), ElementsAre("a left", "a cleaned", "b entered", "b touched"));
}

TEST_F(DirectorTest, AFadeThatIsOvertakenStillEndsEveryScene) {
    // Breaks off the 0.4 s fade once in its first half and once in its second. Either way b leaves
    // and is cleaned up without ever having entered fully, and no callback comes twice.
    for (const float seconds : {0.1F, 0.3F}) {
        engine::director().replaceScene(sceneWith("a"));
        runTicks(1);
        take();
        fadeTo("b");
        runFor(seconds);
        fadeTo("c");
        runFor(0.5F);
        EXPECT_THAT(take(),
                    testing::UnorderedElementsAre("a leaves", "a left", "a cleaned", "b enters", "b leaves",
                                                  "b left", "b cleaned", "c enters", "c entered"));
    }
}

TEST_F(DirectorTest, TouchesArriveWhileAnimationIsStopped) {
    engine::director().replaceScene(sceneWith("a"));
    runTicks(1);
    take();
    // Repeats without a limit, so if the animation were still running a tick could appear in the
    // list beside the touch.
    engine::director().getRunningScene()->schedule("key", [&](float) { events.emplace_back("tick"); });
    engine::director().stopAnimation();
    tap({1, 1});
    EXPECT_THAT(take(), ElementsAre("a touched"));
}

TEST_F(DirectorTest, TheBackgroundAndTheEndFlushThePreferences) {
    engine::preferences().open(folder.pathOf("saved"));
    engine::preferences().setString("key", "first");
    // No tick has run since the value was set, so the call itself must write the file. The second
    // value differs from the first, so the check after shutDown cannot pass on the earlier write.
    engine::director().enterBackground();
    EXPECT_THAT(folder.read("saved"), testing::HasSubstr("first"));
    engine::preferences().setString("key", "second");
    engine::director().shutDown();
    EXPECT_THAT(folder.read("saved"), testing::HasSubstr("second"));
}

TEST(ViewTest, TheDesignCoversTheFrameWhichFitsTheWindowWithBars) {
    engine::View view("view", {1000, 500});
    view.setDesignSize({500, 260});
    view.setSurfaceSize({2000, 2000});
    // The 1000 by 500 frame doubles to 2000 by 1000, which leaves bars of 500 above and below.
    EXPECT_THAT(view.getFrameOnSurface(), IsNear({0, 500, 2000, 1000}));
    // Covering the frame takes the larger of 1000 / 500 and 500 / 260, which is 2. The design is
    // then 520 high, 20 too many, so 10 are cut at each edge, or 5 design units. Design point
    // (500, 5) is thus a corner of the frame.
    EXPECT_THAT(view.getDesignToSurface().apply(engine::Vec2(500, 5)), IsNear({2000, 500}));
}
