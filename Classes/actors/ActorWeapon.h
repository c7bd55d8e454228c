// One projectile: it flies along its weapon's trajectory, sticks in what it meets and comes loose again.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "actors/ActorBase.h"
#include "actors/GroundShadow.h"
#include "data/kWeaponData.h"

class ActorWeakPoint;
class WeaponField;

// The weapon in the hand and the copy that falls to the ground are also of this class, but never fly.
class ActorWeapon : public ActorBase {
public:
    static ActorWeapon* create() { return engine::create<ActorWeapon>(); }
    void createSkin() override;
    void update() override;
    void hide() override;
    void destroy() override;

    // The power runs from 0 to 8; the angle is in degrees, clockwise from straight up.
    void startThrow(float power, float angle);
    void stopThrow();
    // Lets a weapon that has just hit pass through the animal until its next hit is due.
    void updateNextHitable();
    // Names the body to stick in. Box2D is mid-step during a contact, so the flight step makes the joints.
    void connectBody(b2Body* target);

    // Both act once, and have the map replace the weapon by a falling copy after the physics pass.
    void dropBody();
    // The velocity is in metres a second and the spin in radians a second.
    void dropAwayBody(engine::Vec2 velocity, float spin);
    // Shows a stuck weapon being pulled out.
    void pullBody();
    // The same for the falling copy of a stuck weapon, which was never stuck itself.
    void showPullOut();

    // The nearest of the weak points that the flight has touched, which it then forgets; or null.
    ActorWeakPoint* getNearWeakPointActor(engine::Vec2 point);

    void showShadow() { groundShadow.show(skinParentNode, shadowColour); }
    void hideShadow(float delay) { groundShadow.hide(delay); }

    bool getIsDroped() const { return isDroped; }
    bool getIsDropAway() const { return isDropAway; }
    bool getIsDropGround() const { return isDropGround; }
    void setIsDropGround(bool value) { isDropGround = value; }
    bool getIsSnaped() const { return isSnaped; }
    bool getIsGroundSnaped() const { return isGroundSnaped; }
    bool getIsPullable() const { return isPullable; }
    bool getIsThrowing() const { return isThrowing; }
    bool get_isLimitOut() const { return isLimitOut; }
    bool getIsDisableHandleHit() const { return isDisableHandleHit; }
    int getLiveChainShootIndex() const { return liveChainShootIndex; }
    void setLiveChainShootIndex(int value) { liveChainShootIndex = value; }
    int getHitableCnt() const { return hitableCnt; }
    void setHitableCnt(int value) { hitableCnt = value; }
    void addHitableCnt(int count) { hitableCnt += count; }
    int getHitSuccessCnt() const { return hitSuccessCnt; }
    void setHitSuccessCnt(int value) { hitSuccessCnt = value; }
    void addHitSuccessCnt(int count) { hitSuccessCnt += count; }
    b2Body* getConnectBody() const { return connectedBody; }
    void setConnectBody(b2Body* target) { connectedBody = target; }
    std::vector<engine::Retained<ActorWeakPoint>>& getWeakPointActorVec() { return weakPointActorVec; }

private:
    // ActorWeapon.cpp
    // The round that it is thrown in, which is its world layer.
    WeaponField* getField() const;
    bool getIsGone() const { return getIsDestroyed() || getIsWillDestroy(); }
    void afterPass(std::function<void()> change);
    void setMask(int mask);
    void renderThrow();
    void followPath();
    void followArc();
    void testContactsAt(engine::Vec2 position, bool isRetest = false);
    void updateShadow();

    // ActorWeaponSticking.cpp
    void snapBody();
    void createHinge(bool isInAnimal);
    void tearIfStrained();
    void tumbleOff();
    std::string getImpactFrameFormat() const;

    bool isDroped = false;
    bool isDropAway = false;    // Knocked away rather than fallen.
    bool isDropGround = false;  // A falling copy that has reached the ground.
    bool isSnaped = false;
    bool isGroundSnaped = false;
    bool isPullable = false;  // Settled, so that a strain or a shake may tear it loose.
    bool isThrowing = false;
    bool isLimitOut = false;          // It has flown out below the field.
    bool isDisableHandleHit = false;  // Only its tip counts as a hit.
    int liveChainShootIndex = 0;      // Which of the hunter's throws it belongs to.
    int hitableCnt = 0;
    int hitSuccessCnt = 0;
    b2Body* connectedBody = nullptr;
    PartHold hold = PartHold::bare;  // Of what it has stuck in, told as it sticks.
    std::vector<engine::Retained<ActorWeakPoint>> weakPointActorVec;
    std::string throwScheduleKey;
    kWeaponData weaponData;
    WeaponFlight flight;  // From the hand, where it starts, to where it lands.
    GroundShadow groundShadow;
    engine::Rgb shadowColour;
};
