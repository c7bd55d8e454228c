// Builds frame animations from numbered pictures, and fast-forwards actions.
#pragma once

#include <string_view>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/scene/Sprite.h"

// A format holds one integer conversion, as in "dust_%02i.png", and is filled with first to last. A missing
// picture is logged and left out. The delay is the seconds that each frame is shown.
class XQActionUtils {
public:
    using Frames = std::vector<engine::Retained<engine::SpriteFrame>>;

    static Frames getSpriteFramesFromFile(std::string_view format, int last, int first = 1);
    static Frames getSpriteFramesFromCache(std::string_view format, int last, int first = 1);

    // Played once; the sprite stays on the last frame.
    static engine::Action* getAnimateFromFile(std::string_view format, int last, float delay, int first = 1);
    static engine::Action* getAnimateFromCache(std::string_view format, int last, float delay, int first = 1);

    // One-shot effects: the sprite is removed when its last frame has been shown.
    static void animateFileAndCleanup(engine::Sprite* sprite, std::string_view format, int last, float delay,
                                      int first = 1);
    static void animateCachAndCleanup(engine::Sprite* sprite, std::string_view format, int last, float delay,
                                      int first = 1);

    // Puts an action that has just been run that many seconds ahead.
    static void elapseAction(engine::Action* action, float seconds);
};
