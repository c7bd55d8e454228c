// The kinds of action. Times are seconds and angles degrees. An action starts from what its node
// shows at that moment, and belongs to one node at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/Ease.h"
#include "engine/render/SpriteFrame.h"

namespace engine::actions {

Action* moveTo(float seconds, Vec2 position);
Action* moveBy(float seconds, Vec2 offset);  // Adds to whatever else moves the node.
Action* bezierTo(float seconds, Vec2 firstControl, Vec2 secondControl, Vec2 end);

Action* scaleTo(float seconds, float scale);
Action* scaleTo(float seconds, float scaleX, float scaleY);
Action* rotateTo(float seconds, float degrees);  // Never the short way round: 720 spins twice.
Action* rotateBy(float seconds, float degrees);
Action* skewTo(float seconds, Vec2 degrees);

Action* fadeTo(float seconds, std::uint8_t opacity);
Action* fadeIn(float seconds);
Action* fadeOut(float seconds);
Action* tintTo(float seconds, Rgb colour);

// For a Sprite, which stays on the last frame. Null frames keep the picture before them.
Action* animate(std::vector<Retained<SpriteFrame>> frames, float secondsPerFrame);

Action* delay(float seconds);
Action* call(std::function<void()> function);
Action* removeSelf();  // With clean-up, which also ends the action that it is a step of.

// Null steps are left out.
Action* sequence(const std::vector<Action*>& steps);
Action* spawn(const std::vector<Action*>& together);
Action* repeat(Action* action, unsigned times);
Action* repeatForever(Action* action);  // Only as the outermost action.

Action* ease(Ease curve, Action* action, float parameter = 0);

}  // namespace engine::actions
