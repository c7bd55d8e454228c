/*
 * Lays out a card whose face and shadow grow and shrink with the selection while its bubbles keep
 * their size. A change of selection goes through scaleTo, whose tween hands each step to
 * setLevelScale, and the two init methods set the end value at once. A subclass has to call init
 * and setFace before any scale is set, since setLevelScale uses the face, shadow and bubble layer
 * unchecked.
 */
#include "menus/ScalingCard.h"

#include <algorithm>
#include <cmath>

#include "velmoraCppLibs/display/XQAlignmentLayer.h"
#include "velmoraCppLibs/display/XQSprite.h"

namespace {

constexpr int kToggleDepth = 100;
constexpr int kMostToggles = 5;
constexpr engine::Vec2 kToggleStep{1, 2};
constexpr float kShadowSpread = 1.4F;  // Times the width of the face.

}  // namespace

bool ScalingCard::init(const Shape& cardShape, engine::Rgb shadowColour) {
    if (!StripCard::init()) return false;
    shape = cardShape;
    shadow = addShadow({0.5F, shape.shadowAnchorY}, shadowColour);
    toggleLayer = XQAlignmentLayer::create();
    addChild(toggleLayer, kToggleDepth);
    return true;
}

void ScalingCard::setFace(engine::Node* picture, engine::Size size) {
    face = picture;
    originSize = size;
    addChild(face);
}

engine::Node* ScalingCard::addShadow(engine::Vec2 anchor, engine::Rgb colour) {
    XQSprite* picture = XQSprite::createOrEmpty("common_listShadow.png");
    picture->setColour(colour);
    picture->setAnchor(anchor);
    addChild(picture, kShadowDepth);
    return picture;
}

void ScalingCard::addToggle(engine::Node* bubble) {
    const auto count = static_cast<int>(toggleLayer->getChildren().size());
    if (count >= kMostToggles) return;
    // The falling depth puts each bubble behind the one before: 0, -1, -2. The layer gets its
    // place over the face only at the next setLevelScale.
    toggleLayer->addChild(bubble, -count);
    toggleLayer->alignChildren(kToggleStep);
    toggleLayer->alignBounding(XQAlignBounding::centreBottom);
}

void ScalingCard::initEnabled() {
    StripCard::initEnabled();
    setLevelScale(1);
}

void ScalingCard::initDisabled() {
    setLevelScale(shape.disabledScale);
}

void ScalingCard::onEnabled() {
    scaleTo(1);
}

void ScalingCard::onDisabled() {
    scaleTo(shape.disabledScale);
}

void ScalingCard::scaleTo(float scale) {
    // Starting from the present scale avoids a jump when the selection changes in the middle of a
    // tween.
    tween("card_scale", levelScale, scale, [this](float value) { setLevelScale(value); });
}

void ScalingCard::setLevelScale(float scale) {
    levelScale = scale;
    face->setScale(scale);
    const engine::Size size = originSize * scale;

    // An empty picture may have no width; the minimum of 1 prevents a division by zero.
    const float shadowWidth = std::max(shadow->getContentSize().width, 1.0F);
    shadow->setPosition({size.width / 2, 0});
    // A face 50 wide over a picture 100 wide gives 50 * 1.4 / 100 = 0.7. The height shrinks less
    // than the face: at scale 0.5 it is still 0.6.
    shadow->setScale(size.width * kShadowSpread / shadowWidth, 0.8F * scale + 0.2F);

    const float stackWidth = static_cast<float>(toggleLayer->getChildren().size()) * kToggleStep.x;
    toggleLayer->setPosition(
        {std::round((size.width + stackWidth) / 2), std::round(size.height + shape.toggleLift)});
}

engine::Rect ScalingCard::getClickArea() const {
    const engine::Size size{originSize.width + 2 * shape.clickSides,
                            originSize.height + shape.clickBelow + shape.clickAbove};
    // The margins shrink with the card. At scale 0.5, a side margin of 10 starts the area 5 points
    // left of the card.
    return {getPosition() - engine::Vec2(shape.clickSides, shape.clickBelow) * levelScale, size * levelScale};
}
