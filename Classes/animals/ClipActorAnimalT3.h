// The third theme's animal, a tall bird that kicks, pecks and runs the hunter down with its beak.
#pragma once

#include "animals/ClipActorAnimalRunner.h"

class ClipActorAnimalT3 : public ClipActorAnimalRunner {
public:
    static ClipActorAnimalT3* create(XQClipData* clipData, XQWorldLayer* layer) {
        return engine::create<ClipActorAnimalT3>(clipData, layer);
    }
    ClipActorAnimalT3() : ClipActorAnimalRunner(getTraitsT3()) {}

private:
    void decide() override;
    void watchAttackRun() override;
    void reactToHit() override;
    void startDeathThroes() override;
    void onLabelListFinished() override;

    void standOverHunter();
    void chaseFromAfar();
    void closeIn();
    void escape();
    void shakeBody();
    void shakeHead();
    void chaseAimingHunter();
    void dodge();
    void chaseFromNear();
    void jostle();
    void snapAndChase(Plan plan, int leastSnaps);

    bool isBusy() const;
};
