// The training target's view. The four camps share one clip, so each holds its own head and horns
// on the body outside the frames.
#pragma once

#include "animals/ClipSpriteAnimal.h"

class ClipSpriteAnimalT0 : public ClipSpriteAnimal {
public:
    // The target as the look's camp, 1 to 4, dresses it; camp 4's for any other number.
    static ClipSpriteAnimalT0* create(XQClipData* clipData, engine::Node* parent, const AnimalLook& look);

    int getCampNumber() const { return campNumber; }

    void assembleSkin(int z) override;
    void animateSelecting() override;
    void updateSprite() override;
    void onStarted() override;

protected:
    explicit ClipSpriteAnimalT0(int campNumber);

private:
    void addPart(const XQDisplayData& item, const XQBodyData& body, int z) override;
    void holdOnBody(const std::string& name, engine::Vec2 offset);

    int campNumber;
};

template <int CampNumber>
class ClipSpriteAnimalT0CampOf : public ClipSpriteAnimalT0 {
public:
    static ClipSpriteAnimalT0CampOf* create(XQClipData* clipData, engine::Node* parent, GameTables& tables) {
        return engine::create<ClipSpriteAnimalT0CampOf>(clipData, parent, tables);
    }
    ClipSpriteAnimalT0CampOf() : ClipSpriteAnimalT0(CampNumber) {}
};

using ClipSpriteAnimalT0Camp1 = ClipSpriteAnimalT0CampOf<1>;
using ClipSpriteAnimalT0Camp2 = ClipSpriteAnimalT0CampOf<2>;
using ClipSpriteAnimalT0Camp3 = ClipSpriteAnimalT0CampOf<3>;
using ClipSpriteAnimalT0Camp4 = ClipSpriteAnimalT0CampOf<4>;
