/*
 * Queues an animal's labels for its entrance, in the order of the calls, which can be chained.
 * Where a label will move the animal, advance and stepBack first shift it the opposite way, so
 * that the movement brings it back to its place.
 */
#include "play/Opening.h"

#include "animals/ClipActorAnimal.h"
#include "animals/Dice.h"

Opening& Opening::play(const std::string& label, int repeat) {
    animal.addLabel(label, repeat);
    return *this;
}

Opening& Opening::playReversed(const std::string& label, int repeat) {
    animal.addLabel(label, repeat, true);
    return *this;
}

Opening& Opening::advance(const std::string& label, int repeat) {
    makeRoomFor(label);
    return play(label, repeat);
}

Opening& Opening::stepBack(const std::string& label, int repeat) {
    makeRoomFor(label, -1);
    return playReversed(label, repeat);
}

// For one pass of a label that moves by 30, the animal is shifted by -30. With -1 the shift is
// +30, which suits reversed play.
void Opening::makeRoomFor(const std::string& label, int passes) {
    animal.addPosition({-animal.getMoveValue(label) * passes, 0});
}

void Opening::lumberIn(const std::function<void()>& guard, bool makesRoomToWalk) {
    advance("attack1");
    // Six cases of equal chance follow the first attack; the draw runs from 0 to 5, and the
    // default takes the 5.
    switch (engine::randomBelow(6)) {
        case 0:
            play("defense2", engine::randomBelow(2));
            if (roll(50)) advance("attack2");
            play("defense1");
            break;
        case 1: guard(); break;
        case 2: advance("attack2").playReversed("walking", engine::randomBelow(2)); break;
        case 3:
            if (makesRoomToWalk) makeRoomFor("walking");
            play("walking", engine::randomBelow(2)).play("defense1");
            break;
        case 4: advance("attack1").play(roll(50) ? "defense2" : "defense1"); break;
        default: stepBack("walking", 1).play("defense2"); break;
    }
}
