/*
 * Labels join the animal's queue in call order, while room for a move goes straight to its
 * position as a shift. A move that is to end at the standing place needs both, which advance and
 * stepBack pair up. The entries at the end chain these calls, and lumberIn picks one of six
 * continuations by a roll.
 */
#include "animals/Opening.h"

#include "animals/AnimalLabels.h"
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

// Only x changes. For a move value of -40, one pass shifts the start by 40, and passes = -1 shifts
// it by -40, which suits the same label played in reverse.
void Opening::makeRoomFor(const std::string& label, int passes) {
    animal.addPosition({-animal.getMoveValue(label) * passes, 0});
}

Opening& Opening::kickOnTheRun() {
    return advance(AnimalLabel::attack1Run)
        .play(AnimalLabel::attack1KickEnd)
        .playReversed(AnimalLabel::defense3);
}

void Opening::lumberIn(const std::function<void()>& guard, bool makesRoomToWalk) {
    advance(AnimalLabel::attack1);
    switch (engine::randomBelow(6)) {
        case 0:
            play(AnimalLabel::defense2, engine::randomBelow(2));
            if (roll(50)) advance(AnimalLabel::attack2);
            play(AnimalLabel::defense1);
            break;
        case 1: guard(); break;
        case 2:
            advance(AnimalLabel::attack2).playReversed(AnimalLabel::walking, engine::randomBelow(2));
            break;
        case 3:
            if (makesRoomToWalk) makeRoomFor(AnimalLabel::walking);
            play(AnimalLabel::walking, engine::randomBelow(2)).play(AnimalLabel::defense1);
            break;
        case 4:
            advance(AnimalLabel::attack1).play(roll(50) ? AnimalLabel::defense2 : AnimalLabel::defense1);
            break;
        // Takes the one roll left of the six, 5.
        default: stepBack(AnimalLabel::walking, 1).play(AnimalLabel::defense2); break;
    }
}
