#include "velmoraCppLibs/display/XQSprite.h"

#include "engine/scene/ColourLayer.h"
#include "support/EngineTest.h"
#include "support/Screenshot.h"

using engine::Rect;
using engine::Size;

class XQSpriteTest : public EngineTest {
protected:
    XQSpriteTest() {
        folder.writePicture("wide.png", 100, 50);
        folder.writePicture("small.png", 20, 20);
    }

    static constexpr engine::Rgb kBlue{0, 0, 255};

    static void showOnBlue(const engine::Retained<XQSprite>& sprite) {
        sprite->setAnchor({0, 0});
        show(engine::ColourLayer::create(engine::withAlpha(kBlue)))->addChild(sprite);
    }
};

TEST_F(XQSpriteTest, AMarginIsClearAndTheCentreMovesThePictureRightAndUp) {
    useSoftwareGl({568, 320});
    XQSprite* sprite = XQSprite::create("wide.png", {20, 10}, {6, 4});
    EXPECT_EQ(sprite->getContentSize(), Size(120, 60));
    showOnBlue(sprite);
    EXPECT_EQ(pixelAt({16.5F, 9.5F}), engine::kWhite);
    EXPECT_EQ(pixelAt({115.5F, 58.5F}), engine::kWhite);
    for (const engine::Vec2 outside : {engine::Vec2(15.5F, 30), {116.5F, 30}, {60, 8.5F}, {60, 59.5F}}) {
        EXPECT_EQ(pixelAt(outside), kBlue) << testing::PrintToString(outside);
    }
}

TEST_F(XQSpriteTest, AFilledSpriteCoversByItsAlpha) {
    useSoftwareGl({568, 320});
    showOnBlue(XQSprite::createWithTextureSize({10, 10}, {255, 0, 0, 51}));
    EXPECT_EQ(pixelAt({5, 5}), (engine::Rgb{51, 0, 204}));
}

TEST_F(XQSpriteTest, ANewSkinKeepsTheMargin) {
    XQSprite* sprite = XQSprite::create("wide.png", {20, 10});
    sprite->replaceSkinByFile("small.png");
    EXPECT_EQ(sprite->getContentSize(), Size(40, 30));
    sprite->replaceSkinByFile("small.png", {}, {});
    EXPECT_EQ(sprite->getFrame()->getName(), "small.png");
    EXPECT_EQ(sprite->getTextureMarginVar(), Size(20, 10));
}

TEST_F(XQSpriteTest, AMissingPictureGivesNullOrLeavesTheOldOne) {
    EXPECT_EQ(XQSprite::create("none.png", {2, 2}), nullptr);
    EXPECT_EQ(XQSprite::createWithSpriteFrameName("@none.png", {2, 2}), nullptr);
    EXPECT_EQ(log.count("Invalid spriteFrameName: @none.png"), 1);

    for (const Size margin : {Size(), Size(2, 2)}) {
        XQSprite* sprite = XQSprite::create("small.png", margin);
        const engine::SpriteFrame* before = sprite->getFrame();
        sprite->replaceSkinByFile("none.png");
        sprite->replaceSkinByCache("@none.png");
        EXPECT_EQ(sprite->getFrame(), before);
    }
}

TEST_F(XQSpriteTest, AHolderIsMeasuredByItsChildrenUnderItsRotation) {
    XQSprite* holder = XQSprite::create();
    XQSprite* child = XQSprite::create("wide.png");
    holder->setPosition({100, 50});
    holder->addChild(child);
    EXPECT_THAT(holder->getBoundingRect(), IsNear(Rect(50, 25, 100, 50)));
    holder->addRotation(90);
    EXPECT_THAT(holder->getBoundingRect(), IsNear(Rect(75, 0, 50, 100)));
    EXPECT_EQ(child->getRotation(), 0);
}

TEST_F(XQSpriteTest, APassedChildAddsOnlyTheOrigin) {
    XQSprite* parent = XQSprite::create("small.png");
    XQSprite* counted = XQSprite::create("small.png");
    XQSprite* passed = XQSprite::create("wide.png");
    parent->setPosition({-100, 0});
    counted->setPosition({20, 20});
    passed->setIsPassBounding(true);
    parent->addChild(counted);
    parent->addChild(passed);
    EXPECT_THAT(parent->getChildrenBoundingRect(), IsNear(Rect(0, 0, 30, 30)));
    EXPECT_THAT(parent->getBoundingRect(), IsNear(Rect(-110, -10, 140, 40)));

    counted->reorderUpdate();
    EXPECT_EQ(parent->getChildren().back(), counted);
}
