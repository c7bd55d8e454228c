// The second theme's animal, a horned beast that snorts, paws the ground and charges.
#pragma once

#include "animals/ClipActorAnimal.h"
#include "animals/Species.h"

class XQSprite;

class ClipActorAnimalT2 : public ClipActorAnimal {
public:
    static ClipActorAnimalT2* create(XQClipData* clipData, XQWorldLayer* layer) {
        return engine::create<ClipActorAnimalT2>(clipData, layer);
    }
    ClipActorAnimalT2() : ClipActorAnimal(getSpeciesT2().traits) {}

    void animateSteam() override;

private:
    void initSetting() override;
    void decide() override;
    void watchAttackRun() override;
    void reactToHit() override;
    void onLabelListFinished() override;

    void standOverHunter();
    void closeIn() override;
    void lashOut() override;
    void shakeBody() override;
    void shakeHead() override;
    void answerAim() override;
    void jostle() override;
    void chargeAfter(Plan plan, int windUpRepeat);

    bool isGuarding() const;
    bool hasLungeRoom() const;

    bool isChargeRun = false;  // A charge is queued or under way.
    XQSprite* steamSprite = nullptr;
};
