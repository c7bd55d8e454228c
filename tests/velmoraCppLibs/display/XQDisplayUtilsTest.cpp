#include "velmoraCppLibs/display/XQDisplayUtils.h"

#include "support/EngineTest.h"
#include "velmoraCppLibs/display/XQAlignmentImageFont.h"
#include "velmoraCppLibs/display/XQSprite.h"
#include "velmoraCppLibs/utils/XQEventUtils.h"

using engine::Rect;
using engine::Vec2;

class XQDisplayUtilsTest : public EngineTest {
protected:
    XQDisplayUtilsTest() {
        sprite->setPosition({100, 100});
        scene = show(sprite);
    }

    engine::Retained<XQSprite> sprite = XQSprite::createWithTextureSize({100, 50});
    engine::Scene* scene = nullptr;
};

TEST_F(XQDisplayUtilsTest, AWriggleStretchesByPointsAndReplacesARunningOne) {
    XQDisplayUtils::effectWriggle(sprite, 9, 50, 50);
    XQDisplayUtils::effectWriggle(sprite, 1, 12, -12, {2, 1});
    runTicks(4);
    EXPECT_NEAR(sprite->getScaleX(), 2.12F, 0.01F);
    EXPECT_NEAR(sprite->getScaleY(), 0.76F, 0.01F);
    runFor(1);
    EXPECT_EQ(sprite->getScaleX(), 2);
    EXPECT_FALSE(sprite->getHasActions());
}

TEST_F(XQDisplayUtilsTest, AnAxisWithoutSizeIsLeftAlone) {
    sprite->setContentSize({101, 0});
    XQDisplayUtils::effectWriggle(sprite);
    runTicks(4);
    EXPECT_EQ(sprite->getScaleY(), 1);

    sprite->fixAnchorFocus();
    EXPECT_EQ(sprite->getAnchor(), Vec2(51.0F / 101, 0.5F));
}

TEST_F(XQDisplayUtilsTest, AQuakeEndsOnTheLatestBase) {
    XQDisplayUtils::effectQuake(sprite, 9);
    XQDisplayUtils::effectQuake(sprite, 1, 4, 8, {20, 30});
    runTicks(10);
    EXPECT_THAT(sprite->getPosition(), IsNear(Vec2(24, 38)));
    runFor(1);
    EXPECT_EQ(sprite->getPosition(), Vec2(20, 30));
}

TEST_F(XQDisplayUtilsTest, AFadeDoesNotStopARunningOne) {
    XQDisplayUtils::effectFadeOut(sprite, 1);
    XQDisplayUtils::effectFadeTo(sprite, 0.1F, 200);
    XQDisplayUtils::effectFadeIn(sprite, 5);  // Opaque as yet, so this does nothing.
    runFor(1.1F);
    EXPECT_EQ(sprite->getOpacity(), 0);
}

TEST_F(XQDisplayUtilsTest, AnAlignedLayerFadesThroughItsChildrenAfterTheDelay) {
    XQAlignmentLayer* group = XQAlignmentLayer::create();
    engine::Node* child = engine::Node::create();
    group->addChild(child);
    scene->addChild(group);
    XQDisplayUtils::effectFadeOut(group, 0.2F, 1);
    runFor(1);
    EXPECT_EQ(child->getOpacity(), 255);
    runFor(0.3F);
    EXPECT_EQ(child->getOpacity(), 0);
    EXPECT_EQ(group->getOpacity(), 255);
}

TEST_F(XQDisplayUtilsTest, ACoverMaskSlidesOffTheSpriteAndGoes) {
    folder.writePicture("mask.png", 10, 10);
    for (const bool flipped : {false, true}) {
        XQDisplayUtils::effectCoverMask(
            sprite, {.image = "mask.png", .duration = 1, .delay = 0.5F, .flipped = flipped});
        runFor(0.5F);
        EXPECT_FALSE(sprite->getIsVisible());
        runTicks(32);
        EXPECT_TRUE(sprite->getIsVisible());
        EXPECT_THAT(scene->getChildren().back()->getBoundingBox(),
                    IsNear(Rect(flipped ? 0 : 100, 75, 100, 50)));
        runFor(0.5F);
        EXPECT_EQ(scene->getChildren().size(), 1U);
    }
}

TEST_F(XQDisplayUtilsTest, AMissingMaskStillRevealsTheSprite) {
    XQDisplayUtils::effectCoverMask(sprite, {.image = "none.png", .duration = 1});
    runTicks(2);
    EXPECT_TRUE(sprite->getIsVisible());
    EXPECT_EQ(scene->getChildren().size(), 1U);
}

TEST_F(XQDisplayUtilsTest, NamesTheMostSpecificClass) {
    EXPECT_EQ(XQDisplayUtils::getClassType(XQAlignmentImageFont::create("", "")), "XQAlignmentImageFont");
    EXPECT_EQ(XQDisplayUtils::getClassType(scene), "Scene");
    EXPECT_EQ(XQDisplayUtils::getClassType(engine::Node::create()), "Node");
}

TEST_F(XQDisplayUtilsTest, TouchTestsUseTheSpritesBox) {
    EXPECT_TRUE(XQEventUtils::isTouchSprite(sprite, {.location = {149, 124}}));
    EXPECT_FALSE(XQEventUtils::isTouchSprite(sprite, {.location = {149, 126}}));
}
