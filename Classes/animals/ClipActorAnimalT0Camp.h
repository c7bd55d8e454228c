// The training target as one of the four camps builds it: head and horns hang loose on springs,
// and swing as each label starts.
#pragma once

#include "animals/ClipActorAnimalT0.h"

class ClipActorAnimalT0Camp : public ClipActorAnimalT0 {
public:
    struct Build;

    void destroy() override;
    void addActor(XQActor* actor) override;
    void setupAnimal() override;

protected:
    explicit ClipActorAnimalT0Camp(int campNumber);

private:
    void onStarted() override;
    const AnimalJoints& getJoints() const override;
    void swing(const XQActor* head, float duration, float factor);

    const Build& build;
    XQActor* secondHeadActor = nullptr;
};

template <int CampNumber>
class ClipActorAnimalT0CampOf : public ClipActorAnimalT0Camp {
public:
    static ClipActorAnimalT0CampOf* create(XQClipData* clipData, XQWorldLayer* layer) {
        return engine::create<ClipActorAnimalT0CampOf>(clipData, layer);
    }
    ClipActorAnimalT0CampOf() : ClipActorAnimalT0Camp(CampNumber) {}
};

using ClipActorAnimalT0Camp1 = ClipActorAnimalT0CampOf<1>;
using ClipActorAnimalT0Camp2 = ClipActorAnimalT0CampOf<2>;
using ClipActorAnimalT0Camp3 = ClipActorAnimalT0CampOf<3>;
using ClipActorAnimalT0Camp4 = ClipActorAnimalT0CampOf<4>;
