#include "actors/ClipSpriteBase.h"

void ClipSpriteBase::addSprite(XQSprite* sprite, const std::string& name) {
    XQSpriteClip::addSprite(sprite, name);
    if (name.ends_with("BodyA1")) bodySprite = sprite;
}

void ClipSpriteBase::updateSprite() {
    if (getFrameDataVec().empty() || getCurrentFrame() == 0) return;
    XQSpriteClip::updateSprite();
    if (shadowSprite && bodySprite) shadowSprite->setPosition({bodySprite->getPosition().x, getPosition().y});
}
