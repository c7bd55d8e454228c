// The third theme's animal, a tall bird that kicks, pecks and runs the hunter down with its beak.
#pragma once

#include "animals/ClipActorAnimalRunner.h"
#include "animals/Species.h"

// Fills in the choices that ClipActorAnimalRunner leaves to the species. Some reactions only
// decide between a chase and another plan and leave the building to private helpers, while others
// build their plan themselves. The class adds no data members, so the chase flag its methods share
// lives in the base.
class ClipActorAnimalT3 : public ClipActorAnimalRunner {
public:
    static ClipActorAnimalT3* create(XQClipData* clipData, XQWorldLayer* layer) {
        return engine::create<ClipActorAnimalT3>(clipData, layer);
    }
    ClipActorAnimalT3() : ClipActorAnimalRunner(getSpeciesT3().traits) {}

private:
    void decide() override;
    void watchAttackRun() override;
    void reactToHit() override;
    void startDeathThroes() override;
    void onLabelListFinished() override;

    void closeIn() override;
    void lashOut() override;
    void shakeBody() override;
    void shakeHead() override;
    void answerAim() override;
    void jostle() override;

    void standOverHunter();
    void chaseFromAfar();
    void runAtHunter();
    void chaseAimingHunter();
    void dodge();
    void chaseFromNear();
    void scuffle();
    void snapAndChase(Plan plan, int leastSnaps);

    bool isBusy() const;
};
