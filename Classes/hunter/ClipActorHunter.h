// The player's hunter in the physics world: he walks, aims and throws, and gives up, dies or celebrates.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "hunter/HunterArt.h"
#include "hunter/HunterPartKind.h"
#include "hunter/Thrower.h"
#include "velmoraCppLibs/box2d/XQActorClip.h"
#include "velmoraCppLibs/utils/TweenEase.h"

class ActorWeapon;
class DragHint;
class HunterField;

// His state is his current label. A request that does not fit it is ignored, and so is every request to walk
// or aim once he has died or given up.
class ClipActorHunter : public XQActorClip {
public:
    static ClipActorHunter* create(XQClipData* data, XQWorldLayer* map, const BodyTable& records) {
        return engine::create<ClipActorHunter>(data, map, records);
    }
    // Fails when the world layer is not a HunterField. His accessories are made from the records.
    bool init(XQClipData* data, XQWorldLayer* map, const BodyTable& records);

    // Called once, after his parts have been added.
    void setupWeapon(const kWeaponData& weapon);
    void addActor(XQActor* actor) override;
    void removeActor(XQActor* actor) override;

    void animateWalkingForward() { walk(false); }
    void animateWalkingBackward() { walk(true); }
    // He finishes the stride first.
    void animateWalkingStop();

    // A finger comes down on him, moves and lifts. Points are in the map's space.
    void animateReady(engine::Vec2 point, bool withSound);
    void animateDrag(engine::Vec2 point);
    void animateShoot();
    void animateReadyBack();

    void animateRenounce();
    // His parts fly off at that velocity, in metres a second.
    void animateDeath(engine::Vec2 velocity);
    void animateSuccess();
    // Walks backwards for one stride and that many more.
    void animateFinalWalking(int strides);

    void setCurrentLabel(const std::string& label) override;
    void pauseProcess() override;
    void resumeProcess() override;
    void updateSprite() override;
    void updateElements() override;
    void onStarted() override;
    void onChanged() override;
    void onFinished() override;

    bool getIsPressBackWalking() const { return isPressBackWalking; }
    void setIsPressBackWalking(bool value) { isPressBackWalking = value; }
    bool getIsPressShooting() const { return isPressShooting; }
    void setIsPressShooting(bool value) { isPressShooting = value; }
    bool getIsDeath() const { return isDeath; }
    bool getIsRenounce() const { return isRenounce; }
    bool getIsFailHunting() const { return isDeath || isRenounce; }
    // At least half-way through a draw.
    bool getIsThrowReady() const;
    // In a throw or the recovery from it.
    bool getIsThrowing() const;
    float getWeaponAng() const { return thrower.getAim().angle; }
    float getWeaponForce() const { return weaponForce; }
    void setWeaponForce(float value) { weaponForce = value; }
    // The held weapon's tip and rotation at the last release.
    engine::Vec2 getShootPosition() const { return shootPosition; }
    float getShootRotation() const { return shootRotation; }
    // For each throw of the round, how many of its projectiles are still in play.
    std::vector<int>& getLiveChainShootVec() { return liveChainShootVec; }
    ActorWeapon* getWeaponActor() const { return weaponActor; }
    XQSprite* getWeaponGuide() const { return thrower.getGuide(); }
    // Null from the first drag on.
    XQSprite* getArrowSprite() const;

private:
    // ClipActorHunter.cpp
    XQScheduler* getScheduler() const;
    // Of the part registered under that name; a limb for any that was not.
    HunterPartKind getPartKindOf(std::string_view name) const;
    XQSprite* addAccessory(const std::string& bodyID, engine::Vec2 position, float rotation);
    void launchProjectiles();
    void updateDragHint();
    void removeDragHint();

    // ClipActorHunterLabels.cpp
    void walk(bool isBackward);
    void startWalkingStride();
    void startRunningStride();
    float getTravel() const;
    void moveBy(float distance, TweenEase ease);
    void raiseDust(engine::Vec2 offset, bool isFlipped);
    bool getHasWeaponLeft() const;
    void letGoOfWeapon();
    void scatterParts(engine::Vec2 velocity);

    HunterField* field = nullptr;  // The same object as the world layer.
    const BodyTable* bodies = nullptr;
    bool isPressBackWalking = false;
    bool isPressShooting = false;
    bool isDeath = false;
    bool isRenounce = false;
    float weaponForce = 0;  // Eases towards the power that the drag asks for.
    float shootRotation = 0;
    engine::Vec2 shootPosition;
    std::vector<int> liveChainShootVec;
    ByName<HunterPartKind> partKinds;  // Told once, as each part is registered.
    engine::Retained<ActorWeapon> weaponActor;
    engine::Retained<DragHint> dragHint;
    Thrower thrower{*this};
};
