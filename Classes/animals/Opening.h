// Queues an animal's entry moves, starting it so far back that they end at its standing place.
#pragma once

#include <functional>
#include <string>

class ClipActorAnimal;

class Opening {
public:
    explicit Opening(ClipActorAnimal& animal) : animal(animal) {}

    // A label that is played wherever the animal happens to be.
    Opening& play(const std::string& label, int repeat = 0);
    Opening& playReversed(const std::string& label, int repeat = 0);
    // A label for one pass of which the animal starts further back, or, stepping back, further ahead.
    Opening& advance(const std::string& label, int repeat = 0);
    Opening& stepBack(const std::string& label, int repeat = 0);
    void makeRoomFor(const std::string& label, int passes = 1);

    // A pass of the run that ends in a kick, and a hop back: the bird's and the cat's.
    Opening& kickOnTheRun();

    // The entry of the four-legged chargers and the camp's target, who differ in how they guard and walk up.
    void lumberIn(const std::function<void()>& guard, bool makesRoomToWalk);

private:
    ClipActorAnimal& animal;
};
