/*
 * Builds the head as an empty skin that carries a face picture and an eye picture, and swaps the
 * action that runs on the eye. The looks come from AnimalEye in the art that getEyeArt picks by
 * the animal's scale. A wooden animal gets the base class's skin instead, so its eye pointer stays
 * null and the animate calls do nothing.
 */
#include "animals/ActorAnimalHead.h"

#include "animals/AnimalField.h"
#include "engine/actions/Actions.h"
#include "velmoraCppLibs/box2d/XQWorldLayer.h"

namespace act = engine::actions;

namespace {

constexpr float kDazeSeconds = 0.1F;

}  // namespace

void ActorAnimalHead::createSkin() {
    const auto* field = dynamic_cast<const AnimalField*>(worldLayer.get());
    if (field && field->getIsAnimalWooden()) return ActorBase::createSkin();

    XQSprite* skin = XQSprite::create();
    setActorSkin(skin);
    skinParentNode->addChild(skin, getActorSkinZ());
    updateActorSkin();

    faceSprite = XQSprite::create(getImagePath());
    if (faceSprite) faceSprite->setAnchor(skinAnchorPoint);
    skin->addChild(faceSprite);

    eyeSprite = AnimalEye::createSprite(getEyeArt());
    if (!eyeSprite) return;
    const float artScale = getEyeArt() == EyeArt::doubled ? 2 : 1;
    // The eye's point is divided by the body scale, then doubled for the doubled art: 40 at scale
    // 2 gives 40, not 20.
    eyeSprite->setPosition(getKeepingPoint("eye") / getBodyScale() * artScale);
    skin->addChild(eyeSprite);
    animateBase();
}

void ActorAnimalHead::pauseSkins() {
    ActorBase::pauseSkins();
    if (faceSprite) faceSprite->pause();
    if (eyeSprite) eyeSprite->pause();
}

void ActorAnimalHead::resumeSkins() {
    ActorBase::resumeSkins();
    if (faceSprite) faceSprite->resume();
    if (eyeSprite) eyeSprite->resume();
}

void ActorAnimalHead::destroy() {
    // Both are plain pointers to children of the skin, so they are cleared before the base class
    // tears down.
    faceSprite = nullptr;
    eyeSprite = nullptr;
    ActorBase::destroy();
}

void ActorAnimalHead::animateBase() {
    if (eyeSprite) showLook(AnimalEye::createBlinking(getEyeArt()));
}

void ActorAnimalHead::animateShock() {
    if (!eyeSprite) return;
    showLook(act::sequence({AnimalEye::createWince(getEyeArt()), act::delay(kDazeSeconds),
                            act::call([this] { animateBase(); })}));
}

void ActorAnimalHead::animateFaint() {
    if (eyeSprite) showLook(AnimalEye::createWince(getEyeArt()));
}

EyeArt ActorAnimalHead::getEyeArt() const {
    const auto* field = dynamic_cast<const AnimalField*>(worldLayer.get());
    return field && field->getAnimalScale() > 1 ? EyeArt::doubled : EyeArt::plain;
}

void ActorAnimalHead::showLook(engine::Action* look) {
    // Stopping the old look also cancels a shock's pending return to blinking, which would
    // otherwise end a faint. Callers check that the eye exists.
    eyeSprite->stopAllActions();
    eyeSprite->runAction(look);
}
