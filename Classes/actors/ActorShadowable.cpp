/*
 * Moves the shadow along with the skin on each update, and queues the actor's removal once the
 * skin has sunk too far below it.
 */
#include "actors/ActorShadowable.h"

#include "actors/Field.h"

bool ActorShadowable::init(engine::Rgb colour) {
    if (!ActorBase::init()) return false;
    shadowColour = colour;
    return true;
}

void ActorShadowable::update() {
    if (getIsDestroyed() || getIsWillDestroy()) return;
    ActorBase::update();
    const XQSprite* skin = getActorSkin();
    if (!skin || !groundShadow.getIsShown()) return;
    groundShadow.follow(*skin, skin->getBoundingRect(), getGroundLine());
    // Without a shown shadow the method has already returned, so sinking removes nothing.
    if (groundShadow.getIsSunk(*skin)) removeAfterPass();
}

void ActorShadowable::destroy() {
    groundShadow.remove();
    ActorBase::destroy();
}
