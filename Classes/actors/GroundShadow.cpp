/*
 * Keeps one shadow sprite on the ground beneath a moving thing. show adds it fully transparent,
 * and repeated calls of follow fade it in, place it and size it. hide fades it out where it lies,
 * as follow does nothing once isShown is false. The sprite stays until remove, and until then show
 * has no effect.
 */
#include "actors/GroundShadow.h"

#include <algorithm>
#include <cmath>

#include "actors/Field.h"
#include "engine/actions/Actions.h"

namespace act = engine::actions;

namespace {

constexpr float kPictureWidth = 88;
constexpr float kLeastScale = 0.1F;
constexpr float kOpaque = 255;
constexpr float kFadePerPixelOfHeight = 1.8F;
constexpr float kFadeOutSeconds = 0.3F;
constexpr float kLostDepth = 50;  // Pixels below the ground.

}  // namespace

void GroundShadow::show(engine::Node* parent, engine::Rgb colour) {
    if (sprite || !parent) return;
    sprite = engine::Sprite::create("game_decoWeaponShadowA1.png");
    if (!sprite) return;
    isShown = true;
    sprite->setColour(colour);
    sprite->setOpacity(0);
    sprite->setPosition({0, getGroundLine()});
    parent->addChild(sprite, Depth::shadow);
}

void GroundShadow::hide(float delay) {
    if (!isShown) return;
    isShown = false;
    sprite->stopAllActions();
    sprite->runAction(act::sequence({act::delay(delay), act::fadeOut(kFadeOutSeconds)}));
}

void GroundShadow::remove() {
    if (sprite) sprite->removeFromParent();
    sprite = nullptr;
    isShown = false;
}

void GroundShadow::follow(const engine::Node& skin, engine::Rect bounds, float groundY) {
    if (!isShown) return;

    const float height = skin.getPosition().y - groundY;
    // At a height of 100 pixels this is 255 - 180 = 75; from about 142 pixels up it is 0.
    const float wanted = std::clamp(kOpaque - height * kFadePerPixelOfHeight, 0.0F, kOpaque);
    // Goes half the way on each call, so a shadow fades in from 0 towards 255 as 128, 192, 224.
    opacity = std::round((opacity + wanted) / 2);
    sprite->setOpacity(static_cast<std::uint8_t>(opacity));

    // Bounds 44 pixels wide give 0.5; anything narrower than 8.8 stays at 0.1.
    const float scale = std::max(bounds.size.width / kPictureWidth, kLeastScale);
    const bool isMirrored = skin.getRotation() < 1 || skin.getRotation() > 179;
    sprite->setScaleX(isMirrored ? -scale : scale);

    // The shadow of a thing at rest stays put.
    const float x = bounds.centre().x;
    if (sprite->getPosition().x != x) sprite->setPosition({x, groundY});
}

bool GroundShadow::getIsSunk(const engine::Node& skin) const {
    return isShown && sprite->getPosition().y - skin.getPosition().y > kLostDepth;
}
