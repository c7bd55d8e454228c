// What the training target, the giant and the horned beast share: they stand their ground, and choose
// each second how to meet the hunter.
#pragma once

#include "animals/ClipActorAnimal.h"

class ClipActorAnimalBrawler : public ClipActorAnimal {
protected:
    using ClipActorAnimal::ClipActorAnimal;

    // While the hunter stands: it closes in from afar, strikes when he is close, lashes out when worn
    // down, shakes off weapons, answers his aim, or jostles him within 200 pixels, and jostleSpan more
    // at the largest size.
    void meetHunter(int jostleSpan);

    virtual void closeIn() = 0;
    // Whether a worn-down animal lashes out this second.
    virtual bool lashesOut() const;
    virtual void lashOut() {}
    virtual void shakeBody() = 0;
    virtual void shakeHead() = 0;
    virtual void answerAim() = 0;
    virtual void jostle() = 0;
};
