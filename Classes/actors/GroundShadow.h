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

    // Moves under the skin's bounds, and darkens as the skin comes down to the ground.
    void follow(const engine::Node& skin, engine::Rect bounds, float groundY);
    // The skin has sunk so far below the shadow that its actor should go.
    bool getIsSunk(const engine::Node& skin) const;

    engine::Sprite* getSprite() const { return sprite; }
    bool getIsShown() const { return isShown; }

private:
    engine::Retained<engine::Sprite> sprite;
    bool isShown = false;
    float opacity = 0;
};
