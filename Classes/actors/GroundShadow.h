// The shadow on the ground line under a loose object. It darkens as the object comes down.
#pragma once

#include "engine/core/Colour.h"
#include "engine/scene/Sprite.h"

class GroundShadow {
public:
    // Only the first call has any effect, also after hide.
    void show(engine::Node* parent, engine::Rgb colour);
    // Fades out after the delay, in seconds.
    void hide(float delay);
    void remove();

    // Moves under the skin's bounds. True when the skin has sunk so far that its actor should go.
    bool follow(const engine::Node& skin, engine::Rect bounds, float groundY);

    engine::Sprite* getSprite() const { return sprite; }
    bool getIsShown() const { return isShown; }

private:
    engine::Retained<engine::Sprite> sprite;
    bool isShown = false;
    float opacity = 0;
};
