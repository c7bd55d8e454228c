// The fourth theme's animal, a fanged cat that pounces, chases and leaps over throws.
#pragma once

#include "animals/ClipActorAnimalRunner.h"
#include "animals/Species.h"

// Fills the runner's hooks with one species' behaviour. Every override is private, so callers
// reach it through the base class's virtual calls. The methods that take a Plan by reference are
// const or static: they extend the plan they are handed and leave the animal's own members as they
// were. The bool queries are const too.
class ClipActorAnimalT4 : public ClipActorAnimalRunner {
public:
    static ClipActorAnimalT4* create(XQClipData* clipData, XQWorldLayer* layer) {
        return engine::create<ClipActorAnimalT4>(clipData, layer);
    }
    ClipActorAnimalT4() : ClipActorAnimalRunner(getSpeciesT4().traits) {}

private:
    void decide() override;
    void watchAttackRun() override;
    void reactToHit() override;
    void startDeathThroes() override;
    void onLabelListFinished() override;

    void closeIn() override;
    bool lashesOut() const override;
    void lashOut() override;
    void shakeHead() override;
    void shakeBody() override;
    bool noticesAim() const override;
    void answerAim() override;
    void jostle() override;

    void standOverHunter();
    void stalk();
    void prowl();
    void chaseAlertHunter();
    void evade();

    void kickOutOfRun();
    void dodgeThrow();
    void steerChase();

    void addFreshChase(Plan& plan) const;
    void addRecovery(Plan& plan) const;
    // Static, unlike its neighbours, so what it adds can't depend on this animal's state.
    static void addBackOff(Plan& plan);
    void addLeap(Plan& plan) const;
    void addRunningKick(Plan& plan) const;

    bool isBusy() const;
    bool isChasing() const;
    bool isOpenToThrow() const;
    bool isUnderFire() const;
    bool isAlert() const;
    bool isAimedLevel() const;
};
