// Places, turns, hides and returns the weapon in a hunter's hand through the phases of a throw.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "velmoraCppLibs/display/XQSprite.h"

class XQSpriteClip;
struct kWeaponData;
struct WeaponFlight;

// `aim` is the hunter's aim in degrees, clockwise from straight up. The clip owns the adapter, the record
// and the weapon that it holds, whose angle the clip turns.
class AdapterWeapon : public engine::Object {
public:
    static AdapterWeapon* create(XQSpriteClip* clip, const kWeaponData* weapon, const WeaponFlight* held) {
        return engine::create<AdapterWeapon>(clip, weapon, held);
    }
    // Fails, with a line in the log, when the clip lacks the weapon, the head, the trunk or a hand.
    bool init(XQSpriteClip* hunter, const kWeaponData* weapon, const WeaponFlight* held);

    // From 0 to 1 as the draw goes on. A release throws only once it is above 0.
    virtual float getReadyRatio() const;
    bool getIsReady() const { return getReadyRatio() > 0; }

    // The hunter has died.
    virtual void breakup() {}
    virtual void onSetCurrentLabel() {}
    virtual void onUpdateElements(float aim);
    virtual void onUpdateSprite(float aim);
    virtual void onStartedThrowReady();
    virtual void onStartedThrowReadyBack() {}
    virtual void onStartedThrow();
    virtual void onStartedThrowup();
    virtual void onChangedThrowReady(float aim);
    virtual void onChangedThrowReadyBack(float aim);
    virtual void onChangedThrowup(float /*aim*/) {}
    virtual void onFinishedThrowReady() {}
    virtual void onFinishedThrowReadyBack() {}
    virtual void onFinishedThrowup() {}

protected:
    // Makes the clip play this weapon's own throwing labels, such as "throwup_bow".
    void replaceThrowLabels(const std::string& suffix);
    // How far the current label has come between two shares of its length, from 0 to 1.
    float getProgress(float from, float to) const;
    bool getIsInThrowLabel() const;
    bool getIsHoldingAim() const;
    // A share of 0 leaves the weapon as the frame draws it; 1 points it along the aim.
    void turnTowards(float aim, float share);
    float getRestRotation() const;

    XQSpriteClip* clip = nullptr;
    const kWeaponData* weaponData = nullptr;
    const WeaponFlight* heldWeapon = nullptr;
    engine::Retained<XQSprite> weaponSprite;
    engine::Retained<XQSprite> headSprite;
    engine::Retained<XQSprite> bodySprite;
    engine::Retained<XQSprite> handASprite;
    engine::Retained<XQSprite> handBSprite;
    float weaponScale = 1;  // Not 1 in a view that is scaled.
};
