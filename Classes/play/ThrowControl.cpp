/*
 * Turns touches into the hunter's aiming, shooting and backward walking, and makes, charges and
 * drops the weapons of a round. One finger is remembered for walking and one for aiming, and later
 * moves and lifts are matched against these two by address. Lifting the aiming finger only starts
 * the hunter's shoot animation; the projectiles come from throwWeapon, which shares addWeapon with
 * dropWeapon. A new weapon is entered in the ledger under its state, and the first shot of a throw
 * is charged to the round's counters.
 */
#include <box2d/b2_body.h>

#include "actors/ActorWeapon.h"
#include "engine/core/Random.h"
#include "engine/input/Touch.h"
#include "hunter/ClipActorHunter.h"
#include "hunter/HunterArt.h"
#include "hunter/HunterLabels.h"
#include "play/HunterSensors.h"
#include "play/MapLayer.h"
#include "play/RoundCounters.h"
#include "play/ThrowControl.h"
#include "play/WeaponLedger.h"
#include "velmoraCppLibs/box2d/XQBox2dUtils.h"

namespace {

constexpr float kDragThreshold = 5;  // Pixels that a finger may wander before it counts as aiming.

}  // namespace

// Keeps references and copies nothing, so all arguments must outlive the control, and what is
// filled into the weapon data later is seen here.
ThrowControl::ThrowControl(MapLayer& map, const FieldBuilder& builder, RoundCounters& counters,
                           WeaponLedger& weapons, const HunterSensors& sensors, const kWeaponData& weapon)
    : map(map),
      builder(builder),
      counters(counters),
      weapons(weapons),
      sensors(sensors),
      weaponData(weapon) {}

// Looked up at each call and dereferenced unchecked: the map must have a hunter by then.
ClipActorHunter& ThrowControl::hunter() const {
    return *map.getClipHunter();
}

// In the map's own coordinates. With the map at (-300, 0), a touch at (200, 150) lies at (500,
// 150) and aims at (490, 140).
engine::Vec2 ThrowControl::getAimPoint(const engine::Touch& touch) const {
    return touch.location - map.getPosition() + kAimOffset;
}

bool ThrowControl::onTouchBegan(const engine::Touch& touch) {
    if (!map.getIsGameStarted()) {
        // Only remembered for now: start() sets the hunter walking if the finger is still down.
        walkBackTouchID = &touch;
        return true;
    }
    // The touch is accepted but not remembered, so its moves and its lift do nothing.
    if (!sensors.getDragSensor() || hunter().getIsFailHunting()) return true;

    if (XQBox2dUtils::getIsPointInBody(toMetres(touch.location - map.getPosition()),
                                       sensors.getDragSensor()->getBody())) {
        aimTouchID = &touch;
        dragStartLocation = touch.location;
        isDragging = false;
        hunter().setIsPressShooting(true);
        hunter().animateReady(getAimPoint(touch), true);
        return true;
    }
    // A second walking finger is refused. If it replaced the first, lifting the first would no
    // longer stop the walk.
    if (walkBackTouchID) return false;
    walkBackTouchID = &touch;
    walkBack();
    return true;
}

void ThrowControl::onTouchMoved(const engine::Touch& touch) {
    if (&touch != aimTouchID || !sensors.getDragSensor()) return;
    // Stays true once set, so a finger that returns to its starting point still aims. A move of
    // (3, 4) is exactly 5 long and does not count yet.
    if ((touch.location - dragStartLocation).length() > kDragThreshold) isDragging = true;
    if (isDragging) hunter().animateDrag(getAimPoint(touch));
}

void ThrowControl::onTouchEnded(const engine::Touch& touch) {
    if (!map.getIsGameStarted()) {
        walkBackTouchID = nullptr;
    } else if (&touch == walkBackTouchID) {
        walkBackTouchID = nullptr;
        hunter().setIsPressBackWalking(false);
        hunter().animateWalkingStop();
    } else if (&touch == aimTouchID) {
        aimTouchID = nullptr;
        if (!sensors.getDragSensor()) return;
        hunter().setIsPressShooting(false);
        hunter().animateShoot();
    }
}

void ThrowControl::walkBack() {
    hunter().setIsPressBackWalking(true);
    hunter().animateWalkingBackward();
}

void ThrowControl::start() {
    if (walkBackTouchID) walkBack();
}

void ThrowControl::resume() {
    // Both are read before releaseTouches() clears them.
    const bool wasWalking = walkBackTouchID != nullptr;
    const bool wasAiming = aimTouchID != nullptr;
    releaseTouches();
    if (wasWalking) hunter().animateWalkingStop();
    if (wasAiming) takeWeaponBack();
}

void ThrowControl::releaseTouches() {
    walkBackTouchID = nullptr;
    aimTouchID = nullptr;
    hunter().setIsPressShooting(false);
    hunter().setIsPressBackWalking(false);
}

void ThrowControl::takeWeaponBack() {
    // In any other pose there is no readied throw to cancel, and the shoot animation must not
    // start.
    if (hunter().getCurrentLabel() != HunterLabel::throwReady) return;
    hunter().setWeaponForce(0);
    hunter().animateShoot();
}

// Builds the round's weapon from its "throwWeapon" or "dropWeapon" record. Null without record or picture.
ActorWeapon* ThrowControl::addWeapon(const std::string& kind, engine::Vec2 position, float rotation,
                                     int depth) {
    XQBodyData* record = findBodyData(builder.getBodies(), kind + weaponData.weaponID);
    if (!record) return nullptr;
    record->setPosition(position);
    record->setRotation(-rotation);

    ActorWeapon* weapon = ActorWeapon::create();
    weapon->setDisplayID(map.getNewDisplayID());
    weapon->setActorSkinZ(depth);
    map.addWorldActor(weapon, record);
    if (weapon->getActorSkin()) return weapon;
    // A weapon without a skin leaves the world again, so callers get either a complete weapon or
    // null.
    map.removeWorldActor(weapon);
    return nullptr;
}

// The held weapon lends its depth to the projectile, or the hunter's own depth serves when nothing
// is held. The body exists only after addWeapon, so the filter and the launch follow it.
void ThrowControl::throwWeapon(float power, float angle, int shotNumber) {
    const ActorWeapon* held = hunter().getWeaponActor();
    XQSprite* heldSkin = held ? held->getActorSkin() : nullptr;
    const int depth = heldSkin ? heldSkin->getZOrder() : Depth::hunter;

    if (ActorWeapon* weapon =
            addWeapon("throwWeapon", hunter().getShootPosition(), hunter().getShootRotation(), depth)) {
        weapons.put(*weapon, WeaponState::flying);
        XQBox2dUtils::setCollisionFilter(weapon->getBody(), Category::weapon, Mask::flyingWeapon);
        // The index of the newest entry: three entries give 2, and an empty list gives -1 because
        // the cast comes before the subtraction.
        weapon->setLiveChainShootIndex(static_cast<int>(hunter().getLiveChainShootVec().size()) - 1);
        weapon->startThrow(power, angle);
    }
    if (heldSkin) heldSkin->reorderFromParent(depth);
    if (shotNumber == 1) spendWeapon();
}

// A throw counts as one weapon, however many projectiles it has.
void ThrowControl::spendWeapon() {
    // A total of 0 turns the counting off, so such a round never ends here for want of weapons.
    if (counters.weapons.total == 0 || !sensors.getDragSensor()) return;
    counters.weapons.take();
    map.updateGameUI();
    if (counters.weapons.left == 0)
        map.finishHunting(RoundEnding::Cause::weaponsSpent, weaponData.chainShootCount);
}

void ThrowControl::dropWeapon(ActorWeapon* weapon) {
    const XQSprite* skin = weapon->getActorSkin();
    if (ActorWeapon* fallen =
            addWeapon("dropWeapon", skin->getPosition(), skin->getRotation(), Depth::fallenWeapon)) {
        weapons.put(*fallen, WeaponState::loose);
        b2Body* body = fallen->getBody();
        body->SetAwake(true);
        // The copy leaves faster than the original moved: 2 metres a second become 3.
        body->SetLinearVelocity(1.5F * weapon->getBody()->GetLinearVelocity());
        body->SetAngularVelocity(1.5F * weapon->getBody()->GetAngularVelocity());
        if (weapon->getIsSnaped()) fallen->showPullOut();
        fallen->showShadow();
        // A weapon that has already hit or is dropping away gets the mask for the ground only.
        const bool isSpent = weapon->getIsDropAway() || weapon->getHitSuccessCnt() > 0;
        XQBox2dUtils::setCollisionFilter(body, Category::weapon,
                                         isSpent ? Mask::groundOnly : Mask::fallingWeapon);
    }
    // Removed last, since its skin and body are read up to here. It goes even when no copy could
    // be made.
    map.removeWorldActor(weapon);
}

void ThrowControl::shakeAndDropWeapon(engine::Vec2 velocity, float spin) {
    // Picks from the body when the map's head number is the smaller one, otherwise from the head;
    // equal numbers mean the head.
    const std::vector<ActorWeapon*> stuck = weapons.getWeapons(
        map.getAnimalHeadWeapon() < map.getAnimalBodyWeapon() ? WeaponState::inBody : WeaponState::inHead);
    if (stuck.size() < 2) return;  // The last one always stays.

    ActorWeapon* weapon = stuck[engine::randomBelow(static_cast<int>(stuck.size()))];
    if (!weapon->getIsPullable()) return;
    // Marked loose first, so that the ledger no longer lists it as stuck.
    weapons.put(*weapon, WeaponState::loose);
    weapon->dropAwayBody(velocity, spin);
}
