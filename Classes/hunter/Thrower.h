// The throwing that the hunter in the field and his views share: aim, labels, adapter, guide and spread.
#pragma once

#include <string>
#include <vector>

#include "data/kWeaponData.h"
#include "engine/core/Object.h"
#include "hunter/AdapterWeapon.h"
#include "hunter/HunterLabels.h"
#include "hunter/ThrowAim.h"
#include "hunter/ThrowGuide.h"

class AdapterWeaponBow;
class XQSpriteClip;

// A member of the clip that it works on. Without an adapter, as before `takeUpWeapon`, it throws nothing.
class Thrower {
public:
    explicit Thrower(XQSpriteClip& clip) : clip(clip) {}

    void createGuide(const std::string& dotImage, int z);
    void setWeapon(const kWeaponData& record);
    // Makes the weapon's adapter, once the clip has its sprites. Returns it if it is a bow's, which still
    // needs `createBow`.
    AdapterWeaponBow* takeUpWeapon();

    // A finger comes down. True when that starts a draw, which it does only from standing or walking.
    bool press(engine::Vec2 finger, bool withSound);
    // True when the finger has moved.
    bool drag(engine::Vec2 finger);
    // Abandons the draw from the pose that it has reached.
    void backOff();
    // Ends the draw. With power and a ready weapon it takes the aim from the weapon's picture and returns
    // true; otherwise it backs off.
    bool release(float power);
    // Starts the labels of a released throw and deals out its spread.
    void playThrow();
    void playThrowSound(float volume = 1) const;

    // The projectiles that follow the first one.
    unsigned getExtraShotCount() const;
    float getExtraShotInterval() const;
    // Sounds the next of them and returns its angle.
    float takeExtraShot();

    // The speed that makes the current label last the weapon's time; 0 for a label that keeps its own.
    // The slowness stretches all but the throw itself.
    float getLabelRate(float slowness) const;

    // The clip's hooks, passed on to the adapter.
    void onSetCurrentLabel();
    void onUpdateSprite();
    void onUpdateElements();
    void onStarted();
    void onChanged();
    void onFinished();
    void breakup();

    // Shows or hides the guide during a draw. True while it is shown, and so is to be traced.
    bool updateGuideVisibility(float power, XQScheduler* scheduler);
    void traceGuide(engine::Vec2 tip, float power);

    // Turns the weapon in the hand to a new resting angle.
    void turnWeapon(float spinAngle, float seconds, XQScheduler* scheduler);

    // Of the current label.
    ThrowPhase getPhase() const;
    bool getIsDrawing() const { return getPhase() == ThrowPhase::drawing; }
    // Where the weapon's picture points, which lags behind the aim.
    float getShownAngle() const;
    ThrowAim& getAim() { return aim; }
    const ThrowAim& getAim() const { return aim; }
    const kWeaponData& getWeapon() const { return weaponData; }
    const WeaponFlight& getHeldWeapon() const { return heldWeapon; }
    ThrowGuide* getGuide() const { return guide; }

private:
    XQSpriteClip& clip;
    kWeaponData weaponData;
    WeaponFlight heldWeapon;  // Not yet thrown: only the angle that he holds it at changes.
    ThrowAim aim;
    std::vector<float> spreadOffsets;  // Degrees, for the projectiles of this throw that are still to come.
    engine::Retained<XQSprite> weaponSprite;
    engine::Retained<AdapterWeapon> adapter;
    engine::Retained<ThrowGuide> guide;
};
