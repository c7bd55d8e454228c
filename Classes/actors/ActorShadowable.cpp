#include "actors/ActorShadowable.h"

#include "actors/Field.h"
#include "data/AppData.h"

bool ActorShadowable::init() {
    if (!ActorBase::init()) return false;
    shadowColour = AppData::getInstance()->getCurrentThemeColorData().color6;
    return true;
}

void ActorShadowable::update() {
    if (getIsDestroyed() || getIsWillDestroy()) return;
    ActorBase::update();
    const XQSprite* skin = getActorSkin();
    if (!skin || !groundShadow.getIsShown()) return;
    groundShadow.follow(*skin, skin->getBoundingRect(), getGroundLine());
    if (groundShadow.getIsSunk(*skin)) removeAfterPass();
}

void ActorShadowable::destroy() {
    groundShadow.remove();
    ActorBase::destroy();
}
