/*
 * Tests timers that are kept under a text key for each target, which is a node or none at all.
 * Timers from getInstance move on with the engine's time through runFor and runTicks, while those
 * of the passive scheduler move when a test calls update itself. The tasks made by note and record
 * write into the fixture's lists, so a test reads from notes and values which timers ran and in
 * what order.
 */
#include "velmoraCppLibs/scheduler/XQScheduler.h"

#include "support/EngineTest.h"
#include "velmoraCppLibs/scheduler/XQPassiveScheduler.h"

using testing::ElementsAre;
using testing::IsEmpty;

class XQSchedulerTest : public EngineTest {
protected:
    // Since otherNode is a child of node, the pause test also shows that pausing a parent leaves
    // its child's timers running.
    XQSchedulerTest() { show(node)->addChild(otherNode); }

    XQScheduler::Task note(const std::string& text) {
        return [this, text] { notes.push_back(text); };
    }
    XQScheduler::NumberTask record() {
        return [this](float value) { values.push_back(value); };
    }

    engine::Retained<engine::Node> node = engine::Node::create();
    engine::Retained<engine::Node> otherNode = engine::Node::create();
    engine::Retained<XQPassiveScheduler> passive = XQPassiveScheduler::create();
    std::vector<std::string> notes;
    std::vector<float> values;
};

TEST_F(XQSchedulerTest, AKeyReplacesOnlyItsOwnTargetsTimerOfWhateverKind) {
    // For one target the later call under "k" wins, whether the timers run once or repeatedly. The
    // same key on another node, or on no node, names a different timer.
    XQScheduler::getInstance(node)->scheduleOnce(note("replaced"), 0.1F, "k");
    XQScheduler::getInstance(node)->schedule(record(), "k");
    XQScheduler::getInstance(node)->scheduleOnce(note("node"), 0.2F, "k");
    XQScheduler::getInstance(otherNode)->scheduleOnce(note("other"), 0.3F, "k");
    XQScheduler::getInstance()->schedule(record(), "k");
    XQScheduler::getInstance()->scheduleOnce(note("unbound"), 0.4F, "k");
    runFor(1);
    EXPECT_THAT(notes, ElementsAre("node", "other", "unbound"));
    EXPECT_THAT(values, IsEmpty());
}

TEST_F(XQSchedulerTest, GeneratedKeysCountUpAndStopTheirTimers) {
    EXPECT_EQ(passive->scheduleOnce(note("kept"), 1), "__key_0__");
    EXPECT_EQ(passive->scheduleOnce(note("stopped"), 1), "__key_1__");
    passive->unschedule("__key_1__");
    passive->unschedule("never scheduled");
    passive->update(1);
    EXPECT_THAT(notes, ElementsAre("kept"));
}

TEST_F(XQSchedulerTest, ADurationEndsExactlyOnItself) {
    // The updates reach 0.4 and 0.8; the third would reach 1.2 and is cut to 1.0, and the last two
    // call nothing.
    passive->scheduleDuration(record(), 1);
    for (int i = 0; i < 5; ++i) passive->update(0.4F);
    EXPECT_THAT(values, ElementsAre(0.4F, 0.8F, 1.0F));
}

TEST_F(XQSchedulerTest, ATweenIsEasedAndEndsExactlyOnItsGoal) {
    // With an exponent of 3, half the time gives 0.5 cubed, 0.125, and so 12.5 of 100.
    passive->scheduleTween(record(), 1, 0, 100, TweenEase::powerIn, 3);
    engine::Vec2 point;
    passive->scheduleTween([&](engine::Vec2 value) { point = value; }, 1, {0, 10}, {4, 0});
    passive->update(0.5F);
    EXPECT_EQ(point, engine::Vec2(2, 5));
    // A tween of no length goes straight to its goal, 255, in one call on the next update. That
    // update also takes the first tween to 1.2 seconds, which is cut to its goal of 100.
    passive->scheduleTween(record(), 0, 1, 255, TweenEase::expoOut);
    passive->update(0.7F);
    passive->update(1);
    EXPECT_THAT(values, ElementsAre(12.5F, 100, 255));
}

TEST_F(XQSchedulerTest, CountsFromOneAndACountOfZeroReplacesNothing) {
    std::vector<unsigned> calls;
    passive->scheduleCount([&](unsigned call) { calls.push_back(call); }, 0.1F, 3, "k");
    // A count of zero must leave the timer already under "k" in place, or the three calls would be
    // missing. One long update then makes all three.
    passive->scheduleCount([&](unsigned) { calls.push_back(99); }, 0.1F, 0, "k");
    passive->update(1);
    EXPECT_THAT(calls, ElementsAre(1, 2, 3));
}

TEST_F(XQSchedulerTest, ALastCallMayScheduleUnderItsOwnKey) {
    for (engine::Node* target : {node.get(), static_cast<engine::Node*>(nullptr)}) {
        notes.clear();
        const auto again = [=, this](const std::string& key) {
            XQScheduler::getInstance(target)->scheduleOnce(note(key), 0.1F, key);
        };
        // Each task schedules again under the key of the timer that is just ending, so clearing
        // away the finished timer must not take the new one with it. The duration of 0 ends at
        // once and is noted after about 0.1 seconds, the other after about 0.2.
        XQScheduler::getInstance(target)->scheduleOnce([=] { again("once"); }, 0.1F, "once");
        XQScheduler::getInstance(target)->scheduleDuration([=](float) { again("duration"); }, 0, "duration");
        runFor(1);
        EXPECT_THAT(notes, ElementsAre("duration", "once"));
    }
}

TEST_F(XQSchedulerTest, PausingANodeAndPausingAllReachDifferentTimers) {
    XQScheduler::getInstance(node)->scheduleOnce(note("paused node"), 0.1F);
    XQScheduler::getInstance(otherNode)->scheduleOnce(note("other node"), 0.1F);
    XQScheduler::getInstance()->scheduleOnce(note("unbound"), 0.1F);
    node->pause();
    XQScheduler::getInstance()->pauseAll();
    runFor(1);
    EXPECT_THAT(notes, ElementsAre("other node"));

    // This releases the timers without a node; the paused node's timer waits for its own resume.
    XQScheduler::getInstance()->resumeAll();
    runFor(1);
    node->resume();
    runFor(1);
    EXPECT_THAT(notes, ElementsAre("other node", "unbound", "paused node"));
}

TEST_F(XQSchedulerTest, UnschedulesOneTargetOrAll) {
    for (engine::Node* target : {node.get(), otherNode.get(), static_cast<engine::Node*>(nullptr)}) {
        XQScheduler::getInstance(target)->schedule(record());
        XQScheduler::getInstance(target)->scheduleOnce(note("late"), 0.5F);
    }
    // One tick then records two values, from otherNode and from the timer without a node.
    XQScheduler::getInstance()->unscheduleTarget(node);
    runTicks(1);
    EXPECT_EQ(values.size(), 2U);

    XQScheduler::getInstance()->unscheduleAll();
    runFor(1);
    EXPECT_EQ(values.size(), 2U);
    EXPECT_THAT(notes, IsEmpty());
}

TEST_F(XQSchedulerTest, ARemovedNodeLeavesNothingBehind) {
    // The use count tells whether the tasks, which hold copies of this pointer, have been
    // destroyed.
    const auto held = std::make_shared<int>();
    XQScheduler::getInstance(node)->schedule([held](float) {});
    XQScheduler::getInstance(node)->scheduleOnce([held] {}, 100);
    node->removeFromParent();
    runTicks(1);
    EXPECT_EQ(node->getReferenceCount(), 1);
    EXPECT_EQ(held.use_count(), 1);

    // This drops the last reference to the node, so unscheduleAll runs after the node itself is
    // gone.
    node = nullptr;
    XQScheduler::getInstance()->unscheduleAll();
}

TEST_F(XQSchedulerTest, ATaskMayRemoveItsOwnNodeOrScheduler) {
    // The fixture gives up its reference here, which leaves the scene's to be released inside the
    // task.
    engine::Node* doomed = std::exchange(node, nullptr);
    XQScheduler::getInstance(doomed)->scheduleOnce(
        [doomed, done = note("node")] {
            doomed->removeFromParent();
            XQScheduler::getInstance()->unscheduleTarget(doomed);
            // The closure owns done, so calling it last shows that the running task outlives the
            // removal of its own timer.
            done();
        },
        0);
    runTicks(2);

    // The fixture's reference goes at 0.1 seconds, in the middle of the update, yet the timer at
    // 0.2 still runs in that same update.
    passive->scheduleOnce([this] { passive = nullptr; }, 0.1F);
    passive->scheduleOnce(note("scheduler"), 0.2F);
    passive->update(1);
    EXPECT_THAT(notes, ElementsAre("node", "scheduler"));
}

TEST_F(XQSchedulerTest, ASchedulersTimersEndWithIt) {
    // No Retained holds this scheduler, so it goes before 0.1 seconds have passed, and takes with
    // it the timers made both before and after setTarget.
    XQScheduler* own = XQScheduler::create();
    own->scheduleOnce(note("unbound"), 0.1F);
    own->setTarget(node);
    own->scheduleOnce(note("node"), 0.1F);
    runFor(1);
    EXPECT_THAT(notes, IsEmpty());
}

TEST_F(XQSchedulerTest, APassiveSchedulerKeepsItsOwnTime) {
    passive->scheduleOnce(note("later"), 0.4F);
    passive->scheduleOnce(note("sooner"), 0.2F);
    passive->scheduleInterval(record(), 0.25F);
    runFor(1);
    EXPECT_THAT(notes, IsEmpty());

    // At double speed 0.25 seconds count as 0.5. The notes come in order of time, not of
    // scheduling, and the interval of 0.25 fires twice.
    passive->setTimeScale(2);
    passive->update(0.25F);
    EXPECT_THAT(notes, ElementsAre("sooner", "later"));
    EXPECT_THAT(values, ElementsAre(0.25F, 0.25F));
    EXPECT_EQ(engine::scheduler().getTimeScale(), 1);
}
