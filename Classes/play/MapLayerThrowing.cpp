// The player's side of a round: touches that aim and walk, and the weapons that are thrown and come loose.
#include <box2d/b2_body.h>

#include "actors/ActorWeapon.h"
#include "engine/core/Random.h"
#include "engine/input/Touch.h"
#include "hunter/ClipActorHunter.h"
#include "hunter/HunterArt.h"
#include "hunter/HunterLabels.h"
#include "play/MapLayer.h"
#include "velmoraCppLibs/box2d/XQBox2dUtils.h"

namespace {

constexpr float kDragThreshold = 5;  // Pixels that a finger may wander before it counts as aiming.

}  // namespace

// Takes the map's own position off, so that the aim holds while the map is shifted: with the map
// at x -100, a touch at x 300 lies at x 400 in the map, before the offset is added.
engine::Vec2 MapLayer::getAimPoint(const engine::Touch& touch) const {
    return touch.location - getPosition() + kAimOffset;
}

// Gives a finger one of two roles: on the hunter's sensor it aims, elsewhere it walks him
// backward. The address of the touch is kept for its role, and the later events compare against
// it. False comes back only when a walking finger is already held.
bool MapLayer::onTouchBegan(const engine::Touch& touch) {
    if (!isGameStarted) {
        // Before the start the touch is only noted; the hunter does not move yet.
        walkBackTouchID = &touch;
        return true;
    }
    // Without a sensor, or once the hunt has failed, the touch is accepted but gets no role, so
    // its later moves and end do nothing.
    if (!hunterDragSensor || clipHunter->getIsFailHunting()) return true;

    if (XQBox2dUtils::getIsPointInBody(toMetres(touch.location - getPosition()),
                                       hunterDragSensor->getBody())) {
        aimTouchID = &touch;
        dragStartLocation = touch.location;
        isDragging = false;
        clipHunter->setIsPressShooting(true);
        clipHunter->animateReady(getAimPoint(touch), true);
        return true;
    }
    if (walkBackTouchID) return false;
    walkBackTouchID = &touch;
    walkBack();
    return true;
}

void MapLayer::onTouchMoved(const engine::Touch& touch) {
    if (&touch != aimTouchID || !hunterDragSensor) return;
    // Once set, the flag lasts until the next press, so a finger that comes back to its start
    // still moves the aim. A finger 3 across and 4 up is exactly 5 away, which does not count yet.
    if ((touch.location - dragStartLocation).length() > kDragThreshold) isDragging = true;
    if (isDragging) clipHunter->animateDrag(getAimPoint(touch));
}

void MapLayer::onTouchEnded(const engine::Touch& touch) {
    if (!isGameStarted) {
        walkBackTouchID = nullptr;
    } else if (&touch == walkBackTouchID) {
        walkBackTouchID = nullptr;
        clipHunter->setIsPressBackWalking(false);
        clipHunter->animateWalkingStop();
    } else if (&touch == aimTouchID) {
        // Cleared before the sensor is checked, so that a finger lifted after the sensor has gone
        // does not stay on as the aiming one.
        aimTouchID = nullptr;
        if (!hunterDragSensor) return;
        clipHunter->setIsPressShooting(false);
        clipHunter->animateShoot();
    }
}

void MapLayer::walkBack() {
    clipHunter->setIsPressBackWalking(true);
    clipHunter->animateWalkingBackward();
}

// Drops both roles without a shot: when the fingers are lifted later, they match no stored touch,
// and neither animateShoot nor animateWalkingStop runs for them.
void MapLayer::releaseTouches() {
    walkBackTouchID = nullptr;
    aimTouchID = nullptr;
    clipHunter->setIsPressShooting(false);
    clipHunter->setIsPressBackWalking(false);
}

// A release without force puts the weapon back instead of throwing it.
void MapLayer::takeWeaponBack() {
    if (clipHunter->getCurrentLabel() != HunterLabel::throwReady) return;
    clipHunter->setWeaponForce(0);
    clipHunter->animateShoot();
}

// Builds the round's weapon from its "throwWeapon" or "dropWeapon" record. Null without record or picture.
ActorWeapon* MapLayer::addWeapon(const std::string& kind, engine::Vec2 position, float rotation, int depth) {
    // The record is looked up by kind and weapon ID joined together and is changed in place, so
    // position and rotation have to be set before the actor is built from it.
    XQBodyData* record = findBodyData(kind + weaponData.weaponID);
    if (!record) return nullptr;
    record->setPosition(position);
    // Callers pass the rotation as it is displayed, and the record takes the opposite sign: 30 is
    // stored as -30.
    record->setRotation(-rotation);

    ActorWeapon* weapon = ActorWeapon::create();
    weapon->setDisplayID(getNewDisplayID());
    weapon->setActorSkinZ(depth);
    addWorldActor(weapon, record);
    // An actor without a picture is taken out of the world again, so callers get either a complete
    // weapon or null.
    if (weapon->getActorSkin()) return weapon;
    removeWorldActor(weapon);
    return nullptr;
}

void MapLayer::throwWeapon(float power, float angle, int shotNumber) {
    const ActorWeapon* held = clipHunter->getWeaponActor();
    XQSprite* heldSkin = held ? held->getActorSkin() : nullptr;
    const int depth = heldSkin ? heldSkin->getZOrder() : Depth::hunter;

    if (ActorWeapon* weapon =
            addWeapon("throwWeapon", clipHunter->getShootPosition(), clipHunter->getShootRotation(), depth)) {
        weapons.put(*weapon, WeaponState::flying);
        XQBox2dUtils::setCollisionFilter(weapon->getBody(), Category::weapon, Mask::flyingWeapon);
        // Ties the projectile to the last throw in the list, by which countMiss finds its entry:
        // with three throws listed the index is 2.
        weapon->setLiveChainShootIndex(static_cast<int>(clipHunter->getLiveChainShootVec().size()) - 1);
        weapon->startThrow(power, angle);
    }
    if (heldSkin) heldSkin->reorderFromParent(depth);
    // Spent even if no weapon could be built above, and on the first shot alone, so the later
    // shots of a throw are free.
    if (shotNumber == 1) spendWeapon();
}

// A throw counts as one weapon, however many projectiles it has.
void MapLayer::spendWeapon() {
    // A total of 0 means that weapons are not counted in this round, so they cannot run out
    // either.
    if (counters.weapons.total == 0 || !hunterDragSensor) return;
    counters.weapons.take();
    updateGameUI();
    if (counters.weapons.left == 0)
        finishHunting(RoundEnding::Cause::weaponsSpent, weaponData.chainShootCount);
}

// Replaces the weapon with a new actor of the "dropWeapon" kind at the same place. The old one is
// removed even when no replacement can be built, so the caller must not use its pointer
// afterwards.
void MapLayer::dropWeapon(ActorWeapon* weapon) {
    const XQSprite* skin = weapon->getActorSkin();
    if (ActorWeapon* fallen =
            addWeapon("dropWeapon", skin->getPosition(), skin->getRotation(), Depth::fallenWeapon)) {
        weapons.put(*fallen, WeaponState::loose);
        b2Body* body = fallen->getBody();
        body->SetAwake(true);
        // The fallen weapon takes over the motion at one and a half times, so a speed of 4 becomes
        // 6. The old body is read here, which is why it is removed last.
        body->SetLinearVelocity(1.5F * weapon->getBody()->GetLinearVelocity());
        body->SetAngularVelocity(1.5F * weapon->getBody()->GetAngularVelocity());
        if (weapon->getIsSnaped()) fallen->showPullOut();
        fallen->showShadow();
        const bool isSpent = weapon->getIsDropAway() || weapon->getHitSuccessCnt() > 0;
        XQBox2dUtils::setCollisionFilter(body, Category::weapon,
                                         isSpent ? Mask::groundOnly : Mask::fallingWeapon);
    }
    removeWorldActor(weapon);
}

// Loosens one random weapon from whichever part holds more, the head on a tie: with 3 in the head
// and 5 in the body, it is one of the 5.
void MapLayer::shakeAndDropWeapon(engine::Vec2 velocity, float spin) {
    const std::vector<ActorWeapon*> stuck = weapons.getWeapons(
        getAnimalHeadWeapon() < getAnimalBodyWeapon() ? WeaponState::inBody : WeaponState::inHead);
    if (stuck.size() < 2) return;  // The last one always stays.

    ActorWeapon* weapon = stuck[engine::randomBelow(static_cast<int>(stuck.size()))];
    // No second pick is made, so a call may end without dropping a weapon.
    if (!weapon->getIsPullable()) return;
    weapons.put(*weapon, WeaponState::loose);
    weapon->dropAwayBody(velocity, spin);
}
