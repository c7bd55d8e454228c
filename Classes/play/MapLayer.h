// The field of one round: the physics world with the hunter and the animal, and the course of the round from
// its start to its result. It hands each job to a part of its own; a map type supplies its species and its
// scenery.
#pragma once

#include <string>

#include "play/FieldBuilder.h"
#include "play/FieldEffects.h"
#include "play/HitRules.h"
#include "play/HuntFinish.h"
#include "play/HunterSensors.h"
#include "play/MapCamera.h"
#include "play/RoundEnding.h"
#include "play/RoundField.h"
#include "play/RoundTimers.h"
#include "play/ThrowControl.h"
#include "velmoraCppLibs/box2d/XQWorldLayer.h"

class ActorWeapon;
class ScrollingStrip;
class XQMapData;
class XQSprite;

class MapLayer : public XQWorldLayer, public RoundField {
    // They vary with the map type, and wake the lanes for the dead animal.
    friend class HitRules;

public:
    // The map type of the theme, MapLayerT0 and on, one for each theme; the training camp's for a theme
    // beyond them. Null when the day cannot be played.
    static MapLayer* createForTheme(int theme);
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

    int getCurrentLevel() const override;
    XQSprite* getShadowHunter() const { return builder.getField().shadowHunter; }
    XQSprite* getShadowAnimal() const { return builder.getField().shadowAnimal; }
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
    FieldEffects& getEffects() { return effects; }

private:
    // MapLayer.cpp
    bool initSetting();
    bool buildField();
    void createActor(XQMapData& map);
    void initMotion();
    void clearField();

    // MapLayerCamera.cpp
    void updateBackgroud();
    void followHunter();
    void activeAnimalGroundBody(bool isActive);

    bool isGameStarted = false;
    engine::Retained<XQSprite> hunterTrunk;  // The trunks' skins, which the shadows and the camera follow.
    engine::Retained<XQSprite> animalTrunk;

    // The field's shadows and grounds are read from the builder.
    FieldBuilder builder;
    HunterSensors sensors;
    FieldEffects effects;
    MapCamera camera;
    ThrowControl control;
    HuntFinish finish;
    HitRules hits;
    RoundTimers timers;
};
