// Plays the round that is on show: it reads the field and acts only through touches. With the same seed
// for it and for the game it plays the same round every time. Nothing here needs the test framework.
#pragma once

#include <cstdint>
#include <random>

#include "engine/core/Object.h"
#include "support/ThrowPlanner.h"

struct PlayerStyle {
    std::uint32_t seed = 1;
    float aimError = 0;    // The usual error of a throw, in degrees.
    float hesitation = 0;  // The most that each release comes late, in seconds.
    float powerError = 0;  // The usual error of a throw's power, of 8.
    float firstWait = 0;  // Seconds from the start of the round before the first throw; steps back are taken.
    float throwSeconds = 0;  // The least time from the finger on the hunter to the release.
    bool stepsBack = true;   // From the animal's attacks.
};

class TestPlayer {
public:
    explicit TestPlayer(PlayerStyle style = {});
    TestPlayer(const TestPlayer&) = delete;
    TestPlayer& operator=(const TestPlayer&) = delete;
    ~TestPlayer();

    // Moves the fingers for one tick; the caller runs the tick.
    void act();
    // Acts and ticks until the result is recorded. False when the game time runs out first.
    bool playRound(float seconds = 300);

    // Single moves for scripted tests. Each ticks until it is done.
    void waitForStart();
    void draw(Throw wanted = {});
    void release();
    void makeThrow(Throw wanted);

private:
    enum class Doing { nothing, steppingBack, drawing, aiming };

    static void closeRulesCard();
    void chooseMove();
    void keepDrawing();
    void keepAiming();
    void startDrawing();
    void pointAt(Throw wanted);
    void callOffThrow();
    void liftFinger();
    void begin(Doing next);
    bool isThrowDue() const;
    bool isFullyDrawn() const;
    bool isOnAim() const;
    // A charge cannot be outrun, but a hit breaks it off.
    bool isCharged() const;
    bool needsRoom(float pixels) const;
    // Pixels between the hunter and where the animal's planned moves will reach.
    float getRoom() const;
    float drawUnit();
    // Close to a bell curve of that usual size.
    float drawError(float usual);

    PlayerStyle style;
    std::mt19937 dice;
    engine::Retained<MapLayer> map;
    Doing doing = Doing::nothing;
    int ticksDoing = 0;
    int ticksLate = 0;
    int ticksStarted = 0;   // Since the round started.
    int ticksThrowing = 0;  // Since the finger went down on the hunter.
    Throw aim;
    engine::Vec2 finger;
    float animalX = 0;
    float animalSpeed = 0;  // Pixels a tick.
};
