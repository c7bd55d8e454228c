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
    if (skin && groundShadow.getIsShown() &&
        groundShadow.follow(*skin, skin->getBoundingRect(), getGroundLine()))
        removeAfterPass();
}

void ActorShadowable::destroy() {
    groundShadow.remove();
    ActorBase::destroy();
}
