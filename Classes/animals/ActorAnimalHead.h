// The animal's head: a face with an eye that blinks, winces and faints. The training target's head
// has no eye and is a plain part.
#pragma once

#include "actors/ActorBase.h"
#include "animals/AnimalEye.h"

class ActorAnimalHead : public ActorBase {
public:
    static ActorAnimalHead* create() { return engine::create<ActorAnimalHead>(); }

    void createSkin() override;
    void pauseSkins() override;
    void resumeSkins() override;
    void destroy() override;

    void animateBase();
    // Returns to the blinking by itself.
    void animateShock();
    void animateFaint();

private:
    EyeArt getEyeArt() const;
    void showLook(engine::Action* look);

    // Children of the skin.
    XQSprite* faceSprite = nullptr;
    XQSprite* eyeSprite = nullptr;
};
