// A creature shown without physics, on a menu or in a story, with a shadow that follows its body.
#pragma once

#include <string>

#include "engine/core/Colour.h"
#include "velmoraCppLibs/box2d/XQSpriteClip.h"

// A screen places and scales the view, assembles its skin, and then lets it idle.
class ClipSpriteBase : public XQSpriteClip {
public:
    virtual void assembleSkin(int /*z*/) {}
    virtual void assembleShadow(int /*z*/, engine::Rgb /*colour*/) {}
    // Adds the shadow, and loops "base" by the view's own clock.
    void startIdling(engine::Rgb shadowColour);
    // The creature's short reaction to being picked.
    virtual void animateSelecting() {}

    // The last sprite whose name ends in "BodyA1" is the body.
    void addSprite(XQSprite* sprite, const std::string& name) override;
    void updateSprite() override;

    float getFxVolume() const { return fxVolume; }
    void setFxVolume(float value) { fxVolume = value; }
    XQSprite* getBodySprite() const { return bodySprite; }
    XQSprite* getShadowSprite() const { return shadowSprite; }

protected:
    engine::Retained<XQSprite> shadowSprite;

private:
    float fxVolume = 1;
    engine::Retained<XQSprite> bodySprite;
};
