// What the bird and the cat share: a run that ends in a kick, and a chase that ends in a catch.
#pragma once

#include "animals/AnimalLabels.h"
#include "animals/ClipActorAnimal.h"

class ClipActorAnimalRunner : public ClipActorAnimal {
protected:
    using ClipActorAnimal::ClipActorAnimal;

    // Whether it meets the hunter with a chase this second; a cleverer animal does so more often.
    bool choosesChase() const;
    // Whether a whole run, from start to end, stops well short of the hunter.
    bool hasRunRoom() const;
    // Makes the present pass of an endless run its last, once the hunter is within kicking reach.
    void brakeRun();
    void strike() override;
    // Follows the plan with a chase that lasts until the monitor or a hit ends it.
    void chaseAfter(Plan plan);
    void addStepTowardsFallenHunter(Plan& plan) const;
    // Adds a run played backwards: from the kick or, without room for that, from the plain end.
    void addRetreat(Plan& plan) const;
    // Adds a bite, a kick or a first defence, or returns false.
    bool addCounter(Plan& plan) const;

    // Adds a crouch, with a stride backwards where there is room.
    void addCrouchedShuffle(Plan& plan) const;
    // Adds a counter or, failing that, perhaps a hop.
    void addCounterOrHop(Plan& plan) const;
    // Adds a whole run where there is room for one, or else a kick.
    void addRunOrKick(Plan& plan) const;

    static void addKick(Plan& plan) { plan.add({AnimalLabel::attack1Start, AnimalLabel::attack1KickEnd}); }
    static void addKickBackwards(Plan& plan) {
        plan.addReversed({AnimalLabel::attack1KickEnd, AnimalLabel::attack1Start});
    }
    static void addFeint(Plan& plan) { plan.add({AnimalLabel::attack3Start, AnimalLabel::attack3End}); }
    static void addEndlessRun(Plan& plan, int kickPercent);

    bool isCatchRun = false;  // A chase is queued or under way.
};
