/*
 * Checks how sprite clips play: repeats, timing, label lists and the placing of sprites. A
 * subclass writes a short mark at each hook, so a whole run can be compared as one string, which
 * step() returns and clears. Playing a label shows its first frame at once; after that, update()
 * without a time moves on by one frame, while update(seconds) goes by the rate of 4, or 0.25
 * seconds a frame.
 */
#include "velmoraCppLibs/box2d/XQSpriteClip.h"

#include <utility>

#include "velmoraCppLibs/box2d/WorldTest.h"

namespace {

// Writes down its hooks: "<" started, the frame's number, ">" ended, "." finished, "!" list finished.
class WatchedClip : public XQSpriteClip {
public:
    void onStarted() override { story += "<" + getCurrentLabel(); }
    void onChanged() override { story += std::to_string(getCurrentFrame()); }
    void onEnded() override { story += ">"; }
    void onFinished() override {
        story += ".";
        XQSpriteClip::onFinished();
    }
    void onLabelListFinished() override { story += "!"; }

    std::string story;
};

class XQSpriteClipTest : public WorldTest {
protected:
    XQSpriteClipTest() {
        data->setRate(4);
        addLabel(*data, "a", 3, {"arm", "absent"});
        addLabel(*data, "b", 2, {"arm"});
        addLabel(*data, "long", 10, {"arm"});
        clip->addSprite(arm, "arm");
    }

    std::string step(int frames) {
        for (int i = 0; i < frames; ++i) clip->update();
        return std::exchange(clip->story, "");
    }

    engine::Retained<XQClipData> data = engine::make<XQClipData>();
    engine::Retained<WatchedClip> clip = engine::make<WatchedClip>(data, layer);
    engine::Retained<XQSprite> arm = XQSprite::create();
};

TEST_F(XQSpriteClipTest, RepeatsRestartTheLabelAndTheLastFrameKeepsFinishing) {
    clip->play("b", 2);
    // A count of 2 means two repeats after the first pass. Five updates reach the last frame, and
    // the remaining two add only a dot each.
    EXPECT_EQ(step(7), "<b12><b12><b12>...");
    clip->play("b", XQSpriteClip::kForever);
    EXPECT_EQ(step(5), "<b12><b12><b12>");
}

TEST_F(XQSpriteClipTest, TimeIsRoundedToTheNearestFrameAndCarriedOver) {
    clip->play("long");
    // In frames the times are 0, 0.75, 0.75, 0.004 and 3. The first 0.75 rounds up to one frame
    // and carries -0.25; the next brings that to 0.5, which is not enough; 0.504 is, and carries
    // -0.496, so the last 3 still round to three frames.
    for (const auto& [seconds, frame] :
         {std::pair{0.0F, 1}, {0.1875F, 2}, {0.1875F, 2}, {0.001F, 3}, {0.75F, 6}}) {
        clip->update(seconds);
        EXPECT_EQ(clip->getCurrentFrame(), frame) << seconds;
    }
}

TEST_F(XQSpriteClipTest, CatchingUpShowsOnlyLastFramesButSkipsNoStartOrEnd) {
    clip->play("a", 1);
    clip->update(1);
    // One second is four frames: 2, 3, 1 and 2. The first 2 and the 1 are passed over, as they are
    // neither the end of a pass nor the final frame.
    EXPECT_EQ(clip->story, "<a13><a2");
}

TEST_F(XQSpriteClipTest, FramesPlaceAttachedSpritesByScaleFlipAndDirection) {
    clip->setPosition({100, 50});
    clip->setClipScale(2);
    clip->setIsClipFlipX(true);
    clip->play("a");
    // The frame's (10, 5) is doubled and mirrored to (-20, 10), then added to (100, 50).
    EXPECT_THAT(arm->getPosition(), IsNear({80, 60}));
    EXPECT_EQ(arm->getRotation(), -30);

    clip->setIsClipFlipY(true);
    clip->getReplaceLabelMp()["a"] = "long";
    clip->play("a", 0, true);
    // Played backwards, "long" starts at frame 10, whose (100, 5) becomes (-200, -10). The two
    // flips cancel out for the turn, which stays at 300 degrees.
    EXPECT_THAT(arm->getPosition(), IsNear({-100, 40}));
    EXPECT_EQ(arm->getRotation(), 300);
    EXPECT_EQ(clip->getCurrentLabel(), "a");

    clip->detachSpriteInClip("arm");
    step(1);
    EXPECT_EQ(arm->getRotation(), 300);
}

TEST_F(XQSpriteClipTest, AListPlaysInOrderForEachOfItsPasses) {
    clip->addLabel("a");
    clip->addLabel("b", 1);
    clip->playLabelList(false, 1);
    EXPECT_TRUE(clip->getIsNextLabel("b"));
    // The update that finishes a label also shows the first frame of the next, whereas a repeat
    // takes an update of its own. A pass thus takes 5 updates, and one repeat of the list makes
    // 10.
    EXPECT_EQ(step(10), "<a123>.<b12><b12>.<a123>.<b12><b12>.!");
}

TEST_F(XQSpriteClipTest, ABookedListWaitsForTheLabelToFinish) {
    clip->play("a");
    clip->addLabel("b");
    clip->bookLabelList();
    EXPECT_TRUE(clip->getIsBookedNextLabel("b"));
    EXPECT_EQ(step(3), "<a123>.<b12>.!");
}

TEST_F(XQSpriteClipTest, ARandomListDrawsEachEntryAfresh) {
    clip->addLabel("a");
    clip->addLabel("b");
    clip->playLabelList(true, XQSpriteClip::kForever);
    // A hundred updates play some 66 labels, enough for each pairing to turn up, including an
    // entry that follows itself.
    const std::string story = step(100);
    for (const char* pair : {"3>.<a", "3>.<b", "12>.<a", "12>.<b"})
        EXPECT_THAT(story, testing::HasSubstr(pair));
}

TEST_F(XQSpriteClipTest, AMissingLabelAStrayFrameAndAnUnusableRateMoveNothing) {
    clip->play("unknown");
    EXPECT_EQ(step(3), "<unknown1");
    EXPECT_EQ(clip->getFrameRatio(), 0);
    for (const int frame : {-1, 0, 4}) clip->gotoAndStop("a", frame);
    EXPECT_EQ(arm->getPosition(), engine::Vec2{});

    for (const float rate : {0.0F, -4.0F}) {
        data->setRate(rate);
        clip->play("a");
        clip->update(10);
        EXPECT_EQ(clip->getCurrentFrame(), 1) << rate;
    }
}

TEST_F(XQSpriteClipTest, AutoUpdateRunsWhileUnpausedAndEndsWithThePlayer) {
    clip->play("long");
    clip->startAutoUpdate();
    // The second start must not double the speed: 0.5 seconds are two frames, from 1 to 3, and not
    // four.
    clip->startAutoUpdate();
    runFor(0.5F);
    clip->pause();
    runFor(0.5F);
    EXPECT_EQ(clip->getCurrentFrame(), 3);

    clip->resume();
    // The clip is resumed first, so that the sprite stays at frame 3 because the clip has gone and
    // not because of the pause.
    clip = nullptr;
    runFor(0.5F);
    EXPECT_EQ(arm->getRotation(), 90);
}

}  // namespace
