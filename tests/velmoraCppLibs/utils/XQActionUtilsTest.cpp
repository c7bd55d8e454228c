/*
 * Checks animations built from numbered pictures through a name pattern, and that a sprite is
 * removed once its effect is over.
 */
#include "velmoraCppLibs/utils/XQActionUtils.h"

#include "support/EngineTest.h"

class XQActionUtilsTest : public EngineTest {
protected:
    XQActionUtilsTest() {
        for (const char* name : {"dust_01.png", "dust_02.png", "dust_03.png"})
            folder.writePicture(name, 4, 4);
        show(sprite);
    }

    engine::Retained<engine::Sprite> sprite = engine::Sprite::create();
};

TEST_F(XQActionUtilsTest, AOneShotEffectGoesAfterItsLastFrame) {
    // The final 2 is the number of the first picture, so dust_01.png is not shown.
    XQActionUtils::animateFileAndCleanup(sprite, "dust_%02i.png", 3, 0.1F, 2);
    runTicks(1);
    EXPECT_EQ(sprite->getFrame()->getName(), "dust_02.png");
    runTicks(11);
    EXPECT_EQ(sprite->getFrame()->getName(), "dust_03.png");
    EXPECT_NE(sprite->getParent(), nullptr);
    runTicks(1);
    EXPECT_EQ(sprite->getParent(), nullptr);
}

TEST_F(XQActionUtilsTest, AnAnimationCanStartPartWay) {
    // At one second a frame, 1.5 seconds falls within the second frame.
    XQActionUtils::elapseAction(sprite->runAction(XQActionUtils::getAnimateFromFile("dust_%02i.png", 3, 1)),
                                1.5F);
    EXPECT_EQ(sprite->getFrame()->getName(), "dust_02.png");
}

TEST_F(XQActionUtilsTest, MissingFramesAreLeftOut) {
    EXPECT_EQ(XQActionUtils::getSpriteFramesFromFile("dust_%02i.png", 4).size(), 3U);
    EXPECT_EQ(log.count("dust_04.png"), 1);

    // Even an animation without a single frame must end by removing its sprite.
    XQActionUtils::animateCachAndCleanup(sprite, "@none_%i.png", 2, 0.1F);
    runTicks(2);
    EXPECT_EQ(sprite->getParent(), nullptr);
}
