// An actor that can cast a shadow on the ground, and leaves the world if it then sinks out of sight.
#pragma once

#include "actors/ActorBase.h"
#include "actors/GroundShadow.h"

class ActorShadowable : public ActorBase {
public:
    static ActorShadowable* create(engine::Rgb shadowColour) {
        return engine::create<ActorShadowable>(shadowColour);
    }
    bool init(engine::Rgb colour);
    void update() override;
    void destroy() override;

    void showShadow() { groundShadow.show(skinParentNode, shadowColour); }
    void hideShadow(float delay) { groundShadow.hide(delay); }

private:
    GroundShadow groundShadow;
    engine::Rgb shadowColour;
};
