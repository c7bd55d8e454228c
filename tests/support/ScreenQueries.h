// Reads the running scene as a player sees it, by the names of its pictures. Nothing here needs the
// test framework.
#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"

// The visible nodes of the running scene.
void visitShownNodes(const std::function<void(engine::Node&)>& visitor);

// The last one in the scene that is neither hidden nor wholly transparent; null without one.
engine::Sprite* findPicture(std::string_view file);

// The same for a button's normal image.
engine::MenuItem* findButton(std::string_view file);

engine::Vec2 getMiddleOf(const engine::Node& node);

// Taps the button and waits out its menu's touch delay; false when there is none.
bool tapButton(std::string_view file);
