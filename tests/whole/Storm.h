// Everything that a player, a device and the Java part can do to the game, at random but by a seed.
#pragma once

#include <cstddef>
#include <functional>
#include <random>
#include <vector>

#include "engine/core/Geometry.h"

class FakeJava;
class XQAdsBridge;

class Storm {
public:
    // `afterEachStep` is called with the ticks so far after every deed and the time it takes.
    Storm(FakeJava& java, unsigned seed, std::function<void(long)> afterEachStep = {});

    void rage(float seconds);
    long getTick() const { return tick; }

    // Answers what is open and makes for the title screen as a patient player would, playing any
    // round to its end. False when a screen stays locked or a round cannot end.
    bool findWayToTitle();

private:
    struct Answer {
        long dueTick;
        std::function<void()> give;
    };

    void act();
    void tapAButton();
    void swipe();
    void fumble();
    void playForAWhile();
    void visitBackground();
    void changeScreenSize();

    void pass(int ticks);
    void hearJavaCalls();
    void playAd(XQAdsBridge* network);
    void answerWithin(int ticks, std::function<void()> give);
    void stepTowardsTitle();

    int below(int bound);
    engine::Vec2 anywhere();

    FakeJava& java;
    std::mt19937 dice;
    std::function<void(long)> afterEachStep;
    long tick = 0;
    std::size_t alertsSeen = 0;
    std::vector<Answer> answers;
};
