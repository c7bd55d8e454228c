/*
 * Measures and places nodes, looks up sprite frames and runs the shared effects. Wriggle and quake
 * share one spring, a pair of engine actions under a fixed tag, while fades and the cover's delay
 * run as scheduler timers bound to the node. Measuring and fading first ask for the node's class,
 * since aligned containers and XQSprites answer differently from plain nodes. The timers capture
 * bare node pointers, so they must stay bound to that node.
 */
#include "velmoraCppLibs/display/XQDisplayUtils.h"

#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/render/FrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ColourLayer.h"
#include "engine/scene/Label.h"
#include "velmoraCppLibs/display/XQAlignmentImageFont.h"
#include "velmoraCppLibs/display/XQAlignmentWriggleMenu.h"
#include "velmoraCppLibs/display/XQSprite.h"
#include "velmoraCppLibs/scene/XQScene.h"
#include "velmoraCppLibs/scheduler/XQScheduler.h"

namespace act = engine::actions;

namespace {

// A quick push away from rest, and an elastic way back.
struct Spring {
    // Marks the running action on the node, so that a new spring of the same kind can find and
    // stop it.
    int tag;
    float pushShare;  // Of the whole duration.
    float period;
};

// A wriggle of 1.2 seconds pushes for 0.06 seconds and springs back for the other 1.14.
constexpr Spring kWriggle{.tag = XQDisplayUtils::kWriggleTag, .pushShare = 0.05F, .period = 0.3F};
constexpr Spring kQuake{.tag = XQDisplayUtils::kQuakeTag, .pushShare = 0.15F, .period = 0.25F};

using Motion = engine::Action* (*)(float seconds, engine::Vec2 goal);

engine::Action* scaleToPair(float seconds, engine::Vec2 scale) {
    return act::scaleTo(seconds, scale.x, scale.y);
}

// Both goals are absolute, built from rest and not from the node's present state. A spring that
// cuts off another in mid-swing therefore still ends at rest.
void runSpring(engine::Node* node, const Spring& spring, float duration, Motion motion, engine::Vec2 rest,
               engine::Vec2 push) {
    engine::Action* away = motion(duration * spring.pushShare, rest + push);
    engine::Action* back = motion(duration * (1 - spring.pushShare), rest);
    // Stopped before the new one starts, or two actions would pull at the same scale or position.
    node->stopActionByTag(spring.tag);
    node->runAction(act::sequence({act::ease(engine::Ease::powerIn, away),
                                   act::ease(engine::Ease::elasticOut, back, spring.period)}),
                    spring.tag);
}

float shareOf(float points, float length) {
    // Turns points into a change of scale: 8 points on a length of 100 give 0.08. A node without
    // size gets 0 instead of a division by zero.
    return length == 0 ? 0 : points / length;
}

float snapToWholePoint(float anchor, float length) {
    // An anchor of 0.5 on a length of 25 lies at 12.5, which rounds to 13 and gives 0.52. Without
    // a length there is nothing to snap to, and the anchor stays.
    return length == 0 ? anchor : std::round(length * anchor) / length;
}

void uncover(engine::Node* sprite, const XQCoverMask& mask) {
    // The sprite may have left its parent during the delay, and the cover needs that parent to lie
    // beside it.
    if (!sprite->getParent()) return;
    sprite->setVisible(true);
    XQSprite* cover = XQSprite::create(mask.image);
    // Without its picture the cover is left out, and the sprite simply appears, as it has been
    // made visible already.
    if (!cover) return;
    const engine::Rect box = sprite->getBoundingBox();
    const engine::Size size = cover->getContentSize();
    sprite->getParent()->addChild(cover, sprite->getZOrder());
    cover->setColour(mask.colour);
    cover->setAnchor({0, 0});
    cover->setPosition(box.origin);
    // Stretches the cover over the sprite's box: a picture 50 wide on a box 200 wide is scaled by
    // 4.
    cover->setScale(shareOf(box.size.width, size.width), shareOf(box.size.height, size.height));
    cover->setFlippedX(mask.flipped);
    // The cover slides by its own width: from x 30 with a box 200 wide it ends at 230, or at -170
    // when flipped. Then it removes itself.
    const engine::Vec2 way{mask.flipped ? -box.size.width : box.size.width, 0};
    cover->runAction(act::sequence({act::moveTo(mask.duration, box.origin + way), act::removeSelf()}));
}

struct ClassTest {
    const char* name;
    bool (*passes)(const engine::Node*);
};

template <class T>
bool isA(const engine::Node* node) {
    // The cast also succeeds for derived classes, so a wriggle menu passes the test for
    // XQAlignmentMenu too. That is why the order of the table below decides the answer.
    return dynamic_cast<const T*>(node) != nullptr;
}

// Each class stands before its bases.
constexpr ClassTest kClassTests[] = {
    {"XQAlignmentImageFont", isA<XQAlignmentImageFont>},
    {"XQAlignmentLayer", isA<XQAlignmentLayer>},
    {"XQAlignmentWriggleMenu", isA<XQAlignmentWriggleMenu>},
    {"XQAlignmentMenu", isA<XQAlignmentMenu>},
    {"XQMenuItemSprite", isA<XQMenuItemSprite>},
    {"XQSprite", isA<XQSprite>},
    {"XQLayer", isA<XQLayer>},
    {"XQScene", isA<XQScene>},
    {"Label", isA<engine::Label>},
    {"Sprite", isA<engine::Sprite>},
    {"MenuItem", isA<engine::MenuItem>},
    {"Menu", isA<engine::Menu>},
    {"ColourLayer", isA<engine::ColourLayer>},
    {"Layer", isA<engine::Layer>},
    {"Scene", isA<engine::Scene>},
    {"ClippingNode", isA<engine::ClippingNode>},
};

}  // namespace

std::vector<engine::Vec2> XQDisplayUtils::getChildrenPoint(const engine::Node* node) {
    std::vector<engine::Vec2> points;
    points.reserve(node->getChildren().size());
    for (const auto& child : node->getChildren()) points.push_back(child->getPosition());
    return points;
}

engine::Rect XQDisplayUtils::getBoundingRect(const engine::Node* node) {
    if (const auto* sprite = dynamic_cast<const XQSprite*>(node)) return sprite->getBoundingRect();
    // XQAlignmentAbstact is a second base beside the node class, so only a cast across the object
    // can find it.
    if (const auto* aligned = dynamic_cast<const XQAlignmentAbstact*>(node))
        return aligned->getBoundingRect();
    return node->getBoundingBox();
}

void XQDisplayUtils::setPositionByBounding(engine::Node* node, engine::Vec2 corner) {
    // Keeps the distance between position and box corner. A node at (50, 50) whose box starts at
    // (30, 40) goes to (20, 10) when the corner is to be (0, 0).
    node->setPosition(corner + (node->getPosition() - getBoundingRect(node).origin));
}

void XQDisplayUtils::fixAnchorFocus(engine::Node* node) {
    const engine::Vec2 anchor = node->getAnchor();
    const engine::Size size = node->getContentSize();
    node->setAnchor({snapToWholePoint(anchor.x, size.width), snapToWholePoint(anchor.y, size.height)});
}

// The first passing entry wins, so a class that is not in the table gets the name of its nearest
// listed base. A null node fails every cast and is reported as "Node".
std::string XQDisplayUtils::getClassType(const engine::Node* node) {
    for (const ClassTest& test : kClassTests) {
        if (test.passes(node)) return test.name;
    }
    return "Node";
}

engine::SpriteFrame* XQDisplayUtils::getSpriteFrameByCache(std::string_view name) {
    return engine::frameCache().find(name);
}

engine::SpriteFrame* XQDisplayUtils::getSpriteFrameByFile(std::string_view file) {
    return engine::SpriteFrame::create(engine::textureCache().load(file));
}

engine::SpriteFrame* XQDisplayUtils::getSpriteFrameBySprite(const engine::Sprite* sprite) {
    return sprite ? engine::SpriteFrame::create(sprite->getTexture()) : nullptr;
}

void XQDisplayUtils::replaceSkinByCache(engine::Sprite* sprite, std::string_view name) {
    sprite->setFrame(getSpriteFrameByCache(name));
}

void XQDisplayUtils::replaceSkinByFile(engine::Sprite* sprite, std::string_view file) {
    sprite->setFrame(getSpriteFrameByFile(file));
}

void XQDisplayUtils::effectWriggle(engine::Node* node, float duration, float dx, float dy,
                                   engine::Vec2 scale) {
    const engine::Size size = node->getContentSize();
    // The push is added to the resting scale: 12 points on a width of 120 take x from 1 to 1.1,
    // and -12 on a height of 60 take y to 0.8.
    runSpring(node, kWriggle, duration, scaleToPair, scale,
              {shareOf(dx, size.width), shareOf(dy, size.height)});
}

// The node comes to rest at base wherever it stood before. One that does not rest at its parent's
// origin must therefore pass its own resting position.
void XQDisplayUtils::effectQuake(engine::Node* node, float duration, float dx, float dy, engine::Vec2 base) {
    runSpring(node, kQuake, duration, act::moveTo, base, {dx, dy});
}

int XQDisplayUtils::getFadeOpacity(const engine::Node* node) {
    const auto* aligned = dynamic_cast<const XQAlignmentLayer*>(node);
    return aligned ? aligned->getChildrenOpacity() : node->getOpacity();
}

void XQDisplayUtils::setFadeOpacity(engine::Node* node, int opacity) {
    if (auto* aligned = dynamic_cast<XQAlignmentLayer*>(node)) {
        aligned->setChildrenOpacity(opacity);
    } else {
        // The opacity must lie within 0 to 255, as the cast wraps round: 256 would become 0.
        node->setOpacity(static_cast<std::uint8_t>(opacity));
    }
}

void XQDisplayUtils::effectFadeTo(engine::Node* node, float duration, int opacity) {
    const int from = getFadeOpacity(node);
    if (from == opacity) return;
    // Bound to the node, which is what lets the callback keep a bare pointer to it.
    XQScheduler::getInstance(node)->scheduleTween(
        [node](float value) { setFadeOpacity(node, static_cast<int>(value)); }, duration,
        static_cast<float>(from), static_cast<float>(opacity), TweenEase::sineOut);
}

void XQDisplayUtils::effectFadeTo(engine::Node* node, float duration, int opacity, float delay) {
    XQScheduler::getInstance(node)->scheduleOnce([=] { effectFadeTo(node, duration, opacity); }, delay);
}

void XQDisplayUtils::effectFadeIn(engine::Node* node, float duration) {
    effectFadeTo(node, duration, 255);
}

void XQDisplayUtils::effectFadeIn(engine::Node* node, float duration, float delay) {
    effectFadeTo(node, duration, 255, delay);
}

void XQDisplayUtils::effectFadeOut(engine::Node* node, float duration) {
    effectFadeTo(node, duration, 0);
}

void XQDisplayUtils::effectFadeOut(engine::Node* node, float duration, float delay) {
    effectFadeTo(node, duration, 0, delay);
}

void XQDisplayUtils::effectCoverMask(engine::Node* sprite, const XQCoverMask& mask) {
    // Hidden at once and not after the delay, so the sprite does not show before its cover is
    // there. The timer holds its own copy of the mask, as the caller's may be gone by then.
    sprite->setVisible(false);
    XQScheduler::getInstance(sprite)->scheduleOnce([sprite, mask] { uncover(sprite, mask); }, mask.delay);
}
