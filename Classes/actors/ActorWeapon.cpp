#include "actors/ActorWeapon.h"

#include <algorithm>
#include <utility>

#include "actors/ActorWeakPoint.h"
#include "actors/Field.h"
#include "actors/WeaponField.h"
#include "engine/core/Random.h"
#include "velmoraCppLibs/box2d/XQBox2dUtils.h"
#include "velmoraCppLibs/box2d/XQWorldLayer.h"
#include "velmoraCppLibs/scheduler/XQPassiveScheduler.h"

namespace {

constexpr float kFlightStep = 1.0F / 60;
constexpr int kContactTestsPerStep = 5;     // So that a fast tip cannot skip a thin part.
constexpr float kLimitDepth = 50;           // Pixels below the hunter's feet.
constexpr float kLeaveHandSeconds = 0.05F;  // Until then it is drawn at the hand's depth.

}  // namespace

// The weapon learns what it is from the field, which it first knows here.
void ActorWeapon::createSkin() {
    if (const WeaponField* field = getField()) {
        shadowColour = field->getThemeColorData().color6;
        weaponData = field->getWeaponData();
        flight = weaponData.getRestingFlight();
    }
    ActorBase::createSkin();
}

void ActorWeapon::update() {
    if (getIsGone()) return;
    ActorBase::update();
    updateShadow();
    tearIfStrained();
}

void ActorWeapon::updateShadow() {
    const XQSprite* skin = getActorSkin();
    if (!skin || !groundShadow.getIsShown()) return;
    float groundY = getGroundLine();
    if (isGroundSnaped) groundY = std::min(groundY, getKeepingPointInSkin("edge").y + 1);
    groundShadow.follow(*skin, skin->getBoundingBox(), groundY);
    if (groundShadow.getIsSunk(*skin)) removeAfterPass();
}

void ActorWeapon::hide() {
    if (engine::Sprite* shadow = groundShadow.getSprite()) shadow->setVisible(false);
    ActorBase::hide();
}

void ActorWeapon::destroy() {
    stopThrow();
    groundShadow.remove();
    connectedBody = nullptr;
    weakPointActorVec.clear();
    ActorBase::destroy();
}

WeaponField* ActorWeapon::getField() const {
    return dynamic_cast<WeaponField*>(worldLayer.get());
}

// Makes the change when the physics pass is over, if the weapon is still in the world by then.
void ActorWeapon::afterPass(std::function<void()> change) {
    worldLayer->applyPhysicalAfterFunc(
        [self = engine::Retained<ActorWeapon>(this), change = std::move(change)] {
            if (!self->getIsGone()) change();
        });
}

void ActorWeapon::setMask(int mask) {
    XQBox2dUtils::setCollisionFilter(getBody(), Category::weapon, mask);
}

void ActorWeapon::startThrow(float power, float angle) {
    XQSprite* skin = getActorSkin();
    if (!skin) return;
    isThrowing = true;
    setIsPassiveUpdate(true);
    hitableCnt = weaponData.hitableCount;
    hitSuccessCnt = 0;
    weaponData.ThrowInit(flight, skin->getPosition(), power, -angle);

    if (weaponData.isSnapable && weaponData.bluntPower == 0) {
        if (const float turn = weaponData.getFamily().handleTurnSeconds; turn > 0) {
            XQScheduler::getInstance(skin)->scheduleOnce([this] { isDisableHandleHit = true; }, turn);
        } else {
            isDisableHandleHit = true;
        }
    }

    throwScheduleKey = worldLayer->getWorldScheduler()->scheduleInterval(
        [self = engine::Retained<ActorWeapon>(this)](float) { self->renderThrow(); }, kFlightStep);
    XQScheduler::getInstance(skin)->scheduleOnce(
        [this, skin] {
            if (isThrowing) skin->reorderFromParent(Depth::flyingWeapon);
        },
        kLeaveHandSeconds);
}

void ActorWeapon::stopThrow() {
    if (!isThrowing) return;
    isThrowing = false;
    setIsPassiveUpdate(false);
    worldLayer->getWorldScheduler()->unschedule(throwScheduleKey);
}

void ActorWeapon::renderThrow() {
    if (!isThrowing || getIsGone()) return;

    // Parked inside the ground under the hunter, where the contact with it ends the flight.
    const engine::Vec2 limit = getField()->getHunterPosition() - engine::Vec2{0, kLimitDepth};
    if (getActorSkin()->getPosition().y < limit.y) {
        isLimitOut = true;
        setMask(Mask::groundOnly);
        testContactsAt(limit);
        return;
    }

    weaponData.ThrowNext(flight);
    getActorSkin()->setRotation(flight.displayRotation);
    if (weaponData.getFamily().followsPath) {
        followPath();
    } else {
        followArc();
    }
}

void ActorWeapon::followPath() {
    testContactsAt(flight.position);
    if (connectedBody) {
        stopThrow();
        snapBody();
    } else if (flight.bezierIndex >= std::ssize(flight.bezierPoints) - 1) {
        dropBody();  // The path can end above the ground.
    }
}

void ActorWeapon::followArc() {
    // A star meets things along its path, however far it has spun, and sticks a little askew.
    const bool isStar = weaponData.getFamily().meetsAlongHeading;
    const engine::Retained<XQSprite> skin = getActorSkin();
    if (isStar) skin->setRotation(flight.heading);

    for (int test = 0; test < kContactTestsPerStep && isThrowing; ++test) {
        // After the first test only the weapon moves. A retest, like a step, leaves the broad phase with the
        // weapon's moves taken in, before anything else moves.
        const bool isRetest = test > 0;
        testContactsAt(skin->getPosition() + flight.velocity / kContactTestsPerStep, isRetest);
        if (!connectedBody) continue;
        if (isStar) {
            skin->addRotation(engine::randomUnit() * 30);
            skin->addRotation(engine::randomUnit() * -15);
            updateBody();
        }
        stopThrow();
        snapBody();
    }
    if (isStar) skin->setRotation(flight.displayRotation);
}

// A step of no length moves nothing, but reports the contacts that begin at the new place. A retest
// follows a test of the same flight step, with nothing but the weapon moved since.
void ActorWeapon::testContactsAt(engine::Vec2 position, bool isRetest) {
    getActorSkin()->setPosition(position);
    updateBody();
    if (isRetest) {
        worldLayer->retestContactsOf(getBody());
    } else {
        worldLayer->executeWorldStep(0);
    }
}

void ActorWeapon::updateNextHitable() {
    if (getIsGone()) return;
    setMask(Mask::groundOnly);
    XQScheduler::getInstance(getActorSkin())
        ->scheduleOnce([this] { afterPass([this] { setMask(Mask::flyingWeapon); }); },
                       weaponData.nextHitableDelay);
}

void ActorWeapon::connectBody(b2Body* target) {
    if (!getIsGone()) connectedBody = target;
}

ActorWeakPoint* ActorWeapon::getNearWeakPointActor(engine::Vec2 point) {
    if (getIsGone()) return nullptr;
    ActorWeakPoint* nearest = nullptr;
    float leastDistance = 0;
    for (ActorWeakPoint* candidate : std::exchange(weakPointActorVec, {})) {
        if (candidate->getIsWillDestroy() || !candidate->getActorSkin()) continue;
        const float distance = (candidate->getActorSkin()->getPosition() - point).length();
        if (nearest && distance >= leastDistance) continue;
        nearest = candidate;
        leastDistance = distance;
    }
    return nearest;
}
