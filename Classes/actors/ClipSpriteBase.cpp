/*
 * Loops a creature's clip and keeps its shadow under the body sprite, which addSprite picks out by
 * name.
 */
#include "actors/ClipSpriteBase.h"

void ClipSpriteBase::startIdling(engine::Rgb shadowColour) {
    constexpr int kShadowDepth = -90;  // Just in front of a screen's ground.
    assembleShadow(kShadowDepth, shadowColour);
    startAutoUpdate();
    play("base", kForever);
}

void ClipSpriteBase::addSprite(XQSprite* sprite, const std::string& name) {
    XQSpriteClip::addSprite(sprite, name);
    if (name.ends_with("BodyA1")) bodySprite = sprite;
}

void ClipSpriteBase::updateSprite() {
    if (getFrameDataVec().empty() || getCurrentFrame() == 0) return;
    XQSpriteClip::updateSprite();
    // Only x follows the body; y is the view's own, so the shadow stays down when the body bobs.
    if (shadowSprite && bodySprite) shadowSprite->setPosition({bodySprite->getPosition().x, getPosition().y});
}
