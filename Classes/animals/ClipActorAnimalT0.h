// The training camp's wooden target, worked by a man. It gets quicker and cleverer as it is hit.
#pragma once

#include <map>

#include "animals/ClipActorAnimal.h"
#include "animals/Species.h"

class ClipActorAnimalT0 : public ClipActorAnimal {
public:
    static ClipActorAnimalT0* create(XQClipData* clipData, XQWorldLayer* layer) {
        return engine::create<ClipActorAnimalT0>(clipData, layer);
    }
    ClipActorAnimalT0() : ClipActorAnimal(getSpeciesT0().traits) {}
    // The target as camp 1 to 4 dresses it; the plain one for any other number.
    static ClipActorAnimalT0* createForCamp(int campNumber, XQClipData* clipData, XQWorldLayer* layer);

    void setupAnimal() override;
    void play(const std::string& label, int repeat = 0, bool reverse = false) override;

    // Swings the body with impulses that grow over the duration.
    void applyAngularImpulse(b2Body* body, float duration, float factor);

protected:
    void onStarted() override;
    // Null, and logged, when the camp has none.
    const engine::Node* findTrunkSkin() const;

    int shakeBodyCount = 0;
    std::map<std::string, engine::Vec2> attachedPartOffsets;  // Of the loose parts, from the trunk.

private:
    float getLabelRate(const std::string& label) const override;
    void decide() override;
    int getApproachStep() const override;
    int getApproachSetback() const override;
    void reactToHit() override;
    void spinHead(float spin) override;
    void onLabelListFinished() override;

    void standOverHunter();
    void closeIn() override;
    bool lashesOut() const override;
    void shakeBody() override;
    void shakeHead() override;
    void answerAim() override;
    void jostle() override;

    void addStrikeIfBattered(Plan& plan) const;
    bool hasLungeRoom() const;
    float getSwingImpulse(const b2Body& body) const;
    void reglueLooseParts();
};
