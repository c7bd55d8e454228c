// The end of the hunt as it plays on the field: once the player's control has ended, the round waits for the
// weapons in the air and for the dead animal to land, the hunter walks up to his kill and celebrates or gives
// up, and the result goes to the round's ending, which holds the steps and all of their timing.
#pragma once

#include "play/RoundEnding.h"

class ClipActorAnimal;
class ClipActorHunter;
class HunterSensors;
class MapCamera;
class MapLayer;
class ThrowControl;
class XQPassiveScheduler;

class HuntFinish {
public:
    // The parts of `map` that the end stops and moves.
    HuntFinish(MapLayer& map, HunterSensors& sensors, ThrowControl& control, MapCamera& camera);

    RoundEnding& getEnding() { return ending; }
    const RoundEnding& getEnding() const { return ending; }

    // Ends the player's control. The result follows once everything has landed, `delay` seconds at the least.
    // Only the first call acts.
    void finishHunting(float delay);

private:
    ClipActorHunter& hunter() const;
    ClipActorAnimal& animal() const;
    XQPassiveScheduler& scheduler() const;

    void bringHunterToRest(bool isAnimalDead);
    void walkToKill();
    void awaitLanding(float delay);
    void finishCheckWeaponAndComplete(float delay);
    void decideRound();
    void celebrate();
    void completeLevel(bool isWon);

    MapLayer& map;
    HunterSensors& sensors;
    ThrowControl& control;
    MapCamera& camera;
    RoundEnding ending;
};
