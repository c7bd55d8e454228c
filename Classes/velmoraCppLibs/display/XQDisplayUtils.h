// Measures and places nodes, finds sprite frames and plays the shared effects.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Colour.h"
#include "engine/core/Geometry.h"

namespace engine {
class Node;
class Sprite;
class SpriteFrame;
}  // namespace engine

// A coloured picture that slides off a sprite to reveal it.
struct XQCoverMask {
    std::string image;
    engine::Rgb colour;
    float duration = 0;
    float delay = 0;       // The sprite is hidden until then.
    bool flipped = false;  // Mirrored, and sliding to the left.
};

// Effects run on the node that they change, so they pause and end with it.
class XQDisplayUtils {
public:
    static constexpr int kWriggleTag = 99001;
    static constexpr int kQuakeTag = 99002;

    static std::vector<engine::Vec2> getChildrenPoint(const engine::Node* node);
    // The box by which layouts measure a node: with its children for aligned containers and XQSprites.
    static engine::Rect getBoundingRect(const engine::Node* node);
    // Moves the lower-left corner of that box to the point.
    static void setPositionByBounding(engine::Node* node, engine::Vec2 corner);
    // Moves the anchor onto a whole point of the content, which keeps the picture sharp.
    static void fixAnchorFocus(engine::Node* node);
    // The most specific class that the framework knows the node to be, for debug output.
    static std::string getClassType(const engine::Node* node);

    // Null when the picture is missing.
    static engine::SpriteFrame* getSpriteFrameByCache(std::string_view name);
    static engine::SpriteFrame* getSpriteFrameByFile(std::string_view file);
    static engine::SpriteFrame* getSpriteFrameBySprite(const engine::Sprite* sprite);
    // A missing picture leaves the old one.
    static void replaceSkinByCache(engine::Sprite* sprite, std::string_view name);
    static void replaceSkinByFile(engine::Sprite* sprite, std::string_view file);

    // Stretches the node by dx and dy points and lets it spring back to the scale. Replaces a running one.
    static void effectWriggle(engine::Node* node, float duration = 1.2F, float dx = 12, float dy = -12,
                              engine::Vec2 scale = {1, 1});
    // Jolts the node by dx and dy points from the base and lets it spring back there. Replaces a running one.
    static void effectQuake(engine::Node* node, float duration = 0.5F, float dx = 4, float dy = 8,
                            engine::Vec2 base = {});

    // The opacity that fades change: an aligned layer's is its children's.
    static int getFadeOpacity(const engine::Node* node);
    static void setFadeOpacity(engine::Node* node, int opacity);
    // A new fade does not stop a running one. A delayed fade starts from the opacity of that later moment.
    static void effectFadeTo(engine::Node* node, float duration, int opacity);
    static void effectFadeTo(engine::Node* node, float duration, int opacity, float delay);
    static void effectFadeIn(engine::Node* node, float duration);
    static void effectFadeIn(engine::Node* node, float duration, float delay);
    static void effectFadeOut(engine::Node* node, float duration);
    static void effectFadeOut(engine::Node* node, float duration, float delay);

    static void effectCoverMask(engine::Node* sprite, const XQCoverMask& mask);
};
