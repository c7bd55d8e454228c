// The first theme's animal, a tusked giant that lunges, strikes and guards its head.
#pragma once

#include "animals/ClipActorAnimal.h"
#include "animals/Species.h"

// Fills in the choices that ClipActorAnimal leaves to the species. The constructor hands the
// species' traits to the base, and the class adds no data members, so the state its methods work
// on lives in the base.
class ClipActorAnimalT1 : public ClipActorAnimal {
public:
    static ClipActorAnimalT1* create(XQClipData* clipData, XQWorldLayer* layer) {
        return engine::create<ClipActorAnimalT1>(clipData, layer);
    }
    ClipActorAnimalT1() : ClipActorAnimal(getSpeciesT1().traits) {}

private:
    void decide() override;
    void onLabelListFinished() override;

    void standOverHunter();
    void closeIn() override;
    void lashOut() override;
    void shakeBody() override;
    void shakeHead() override;
    void answerAim() override;
    void jostle() override;

    void addGuard(Plan& plan) const;
    bool hasLungeRoom() const;
};
