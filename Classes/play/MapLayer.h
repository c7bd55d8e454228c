// The field of one round: the physics world with the hunter and the animal, its counters and its rules.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "actors/Field.h"
#include "actors/WeaponField.h"
#include "animals/AnimalField.h"
#include "data/kThemeColorData.h"
#include "data/kWeaponData.h"
#include "hunter/HunterField.h"
#include "play/FieldBuilder.h"
#include "play/FieldEffects.h"
#include "play/HitRules.h"
#include "play/HuntFinish.h"
#include "play/HunterSensors.h"
#include "play/MapCamera.h"
#include "play/RoundCounters.h"
#include "play/RoundEnding.h"
#include "play/RoundTimers.h"
#include "play/ThrowControl.h"
#include "play/WeaponLedger.h"
#include "velmoraCppLibs/box2d/XQWorldLayer.h"

class ActorBase;
class ActorWeapon;
class ClipActorAnimal;
class ClipActorHunter;
class ScrollingStrip;
class XQClipData;
class XQMapData;
class XQSprite;
struct Species;
struct StrikeWindow;
enum class Victim;

// A map type supplies its species and its scenery; all else is shared.
// The "played" counters hold what is left of the totals. A total of 0 means that the round has no such rule.
class MapLayer : public XQWorldLayer, public AnimalField, public HunterField, public WeaponField {
    // They vary with the map type, and act on the grounds.
    friend class HitRules;

public:
    ~MapLayer() override;

    // Fails, with a line in the log, when the day's map, a clip or a creature's trunk is missing.
    bool init();
    void onEnter() override;
    void onExit() override;
    void onCleanup() override;
    void pauseProcess() override;
    void resumeProcess() override;
    void executePhysical(float seconds) override;
    void removeWorldActor(XQActor* actor) override;

    // The course of a round. The listener hears of its counters and its result.
    void setListener(RoundEnding::Listener* listener) { finish.getEnding().setListener(listener); }
    void start();
    // Ends the player's control. The result follows once everything has landed, after a time that suits the
    // cause: `projectiles` is how many the last throw had.
    void finishHunting(RoundEnding::Cause cause, int projectiles = 1) {
        finish.finishHunting(RoundEnding::getSettlingTime(cause, projectiles));
    }
    // Tells the listener that a counter may have changed, and stops the clock once the round is decided.
    virtual void updateGameUI();

    bool getIsGameStarted() const { return isGameStarted; }
    bool getIsGameFinished() const { return finish.getEnding().getIsGameFinished(); }
    bool getIsCompletedLevel() const { return finish.getEnding().getIsCompletedLevel(); }
    // Whether the dead animal has hit the ground.
    bool getIsAnimalHowlDrop() const { return hits.getIsAnimalHowlDrop(); }

    // What the round has counted, and what it has left.
    const RoundCounters& getCounters() const { return counters; }
    int getTotalWeaponCount() const override { return counters.getTotalWeaponCount(); }
    int getPlayedWeaponCount() const override { return counters.getPlayedWeaponCount(); }
    int getPlayedDamage() const override { return counters.getPlayedDamage(); }

    // What the creatures ask about the field.
    const Species& getSpecies() const { return species; }
    int getCurrentLevel() const override;
    bool getIsAnimalWooden() const override;
    const kThemeColorData& getThemeColorData() const override { return themeColorData; }
    const kWeaponData& getWeaponData() const override { return weaponData; }
    float getAnimalScale() const override { return animalScale; }
    float getAnimalMaxScale() const override { return kAnimalMaxScale; }
    ClipActorHunter* getClipHunter() const { return clipHunter; }
    ClipActorAnimal* getClipAnimal() const { return clipAnimal; }
    int getAnimalGrowValue(int base, int span) const override;
    engine::Vec2 getHunterPosition() const override;
    XQSprite* getShadowHunter() const { return builder.getField().shadowHunter; }
    XQSprite* getShadowAnimal() const { return builder.getField().shadowAnimal; }
    int getAnimalHeadWeapon() const override { return weapons.count(WeaponState::inHead); }
    int getAnimalBodyWeapon() const override { return weapons.count(WeaponState::inBody); }
    int getThrowWeapon() const override { return weapons.count(WeaponState::flying); }
    float getBothDistance() const override;
    // Whether a weapon sticks in the ground ahead of the animal, from a third of `distance` to all of it.
    bool getIsGroundBlock(float distance) const override;
    HunterState getHunterState() const override;
    std::string getNewDisplayID() override { return builder.getNewDisplayID(); }

    // A finger on the hunter aims; a finger anywhere else walks him backwards.
    bool onTouchBegan(const engine::Touch& touch) override { return control.onTouchBegan(touch); }
    void onTouchMoved(const engine::Touch& touch) override { control.onTouchMoved(touch); }
    void onTouchEnded(const engine::Touch& touch) override { control.onTouchEnded(touch); }
    void onTouchCancelled(const engine::Touch& touch) override { control.onTouchEnded(touch); }

    void throwWeapon(float power, float angle, int shotNumber) override {
        control.throwWeapon(power, angle, shotNumber);
    }
    void dropWeapon(ActorWeapon* weapon) override { control.dropWeapon(weapon); }
    void shakeAndDropWeapon(engine::Vec2 velocity, float spin) override {
        control.shakeAndDropWeapon(velocity, spin);
    }

    void effectGroundParticle(engine::Vec2 position, float scale, bool isFlipped) override {
        effects.effectGroundParticle(position, scale, isFlipped);
    }

    void listenerBeginCollision(xqContactData& contact) override { hits.onContactBegan(contact); }
    void listenerPreSolveCollision(xqContactData& contact) override { effects.playImpactSound(contact); }

protected:
    explicit MapLayer(const Species& species);

    virtual void createScenery() {}
    // A projectile has come down without hitting the animal.
    virtual void countMiss(ActorWeapon& weapon);
    virtual void checkLanding(const xqContactData& contact);

    void addStrip(ScrollingStrip* strip, int depth);
    bool touchesMainGround(const xqContactData& contact) const { return hits.touchesMainGround(contact); }
    RoundCounters& getMutableCounters() { return counters; }
    FieldEffects& getEffects() { return effects; }

private:
    // MapLayer.cpp
    static int getCampNumber();
    bool initSetting();
    bool buildField();
    bool getIsPlayable() const;
    void initMotion();
    void clearField();

    // MapLayerBuild.cpp
    void createActor(XQMapData* map);
    void createJoint(XQMapData* map);
    void createBackground();

    // MapLayerCamera.cpp
    void updateBackgroud();
    void followHunter();
    void activeAnimalGroundBody(bool isActive);

    const Species& species;
    kThemeColorData themeColorData;
    kWeaponData weaponData;
    float animalScale = 1.0F;

    bool isGameStarted = false;

    RoundCounters counters;

    engine::Retained<ClipActorHunter> clipHunter;
    engine::Retained<ClipActorAnimal> clipAnimal;
    engine::Retained<XQSprite> hunterTrunk;  // The trunks' skins, which the shadows and the camera follow.
    engine::Retained<XQSprite> animalTrunk;
    HunterSensors sensors;

    WeaponLedger weapons;

    // The field's shadows and grounds are read from the builder.
    FieldBuilder builder;
    FieldEffects effects;
    MapCamera camera;
    ThrowControl control;
    HuntFinish finish;
    HitRules hits;
    RoundTimers timers;
};
