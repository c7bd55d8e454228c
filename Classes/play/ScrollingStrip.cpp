/*
 * Lays out a finite row of tiles that passes for an endless one, because it is shifted by less
 * than one period and then wraps. Both init methods set the period, speed and start position that
 * follow needs, so follow may be called only after one of them has succeeded. Grass can also sway,
 * with each tile's action running a little behind that of the tile before it.
 */
#include "play/ScrollingStrip.h"

#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/core/Text.h"
#include "engine/scene/Director.h"
#include "velmoraCppLibs/display/XQSprite.h"
#include "velmoraCppLibs/utils/XQActionUtils.h"

namespace act = engine::actions;

namespace {

constexpr int kTreeKinds = 4;
constexpr int kSwayTag = 100;
constexpr float kSwayLag = 0.4F;  // Seconds by which each tile follows its neighbour.

}  // namespace

bool ScrollingStrip::init(const GrassStrip& grass) {
    const engine::Node* first = addTile(grass.image, 0);
    if (!first) return false;
    period = first->getContentSize().width;
    // With tiles 100 wide, 2 windows and a window of 400, the tiles stand at 0 to 700. The loop
    // ends only because addTile refuses a picture without width, which keeps the period above 0.
    for (int i = 1; i * period < grass.windows * engine::windowSize().width; ++i)
        addTile(grass.image, i * period);

    // The offset stays within one period either way, so the row's left end moves between three
    // periods and one period left of the map's origin on the screen, and never uncovers the left
    // edge.
    screenX = -2 * period;
    speed = grass.speed;
    setPosition({screenX, grass.y});
    if (grass.sways) startSwaying();
    return true;
}

bool ScrollingStrip::init(const TreeStrip& trees) {
    const engine::Size window = engine::windowSize();
    // At a spacing of 300 and a window of 1000 this gives seven trees, with pictures 1, 2, 3, 4,
    // 1, 2, 3, unless leastCount asks for more.
    for (int i = 0; i < trees.leastCount || i * trees.spacing < 2 * window.width; ++i) {
        if (!addTile(engine::formatNumbered(trees.images, i % kTreeKinds + 1), i * trees.spacing))
            return false;
    }
    period = kTreeKinds * trees.spacing;
    speed = trees.speed;
    setPosition(window.centre() + trees.fromCentre - engine::Vec2{period, 0});
    screenX = getPosition().x;
    return true;
}

engine::Node* ScrollingStrip::addTile(const std::string& image, float x) {
    XQSprite* tile = XQSprite::create(image);
    if (!tile || tile->getContentSize().width <= 0) return nullptr;
    tile->setAnchor({0, 0});
    tile->setPositionX(x);
    addChild(tile);
    return tile;
}

void ScrollingStrip::startSwaying() {
    const auto leanTo = [](float degrees) {
        return act::ease(engine::Ease::sineInOut, act::skewTo(2, {degrees, 0}));
    };
    // Tiles start at 40, 39.6, 39.2 seconds and so on into the sway. Starting high keeps the head
    // start from falling below 0 for about the first hundred tiles.
    float headStart = 40;
    for (engine::Node* tile : getChildren()) {
        XQActionUtils::elapseAction(
            tile->runAction(act::repeatForever(act::sequence({leanTo(10), leanTo(0)})), kSwayTag), headStart);
        headStart -= kSwayLag;
    }
}

void ScrollingStrip::follow(float mapX) {
    const float previous = offset;
    offset = std::fmod(mapX * speed, period);
    // Subtracting mapX cancels the parent's own movement. With a period of 100, a speed of 0.5 and
    // the map at -250, the offset is -25, and the row shows 25 left of screenX.
    setPositionX(screenX + offset - mapX);
    // Only a wrap is taken to jump further than half a period: at a period of 100, going from 98
    // to 3 is a change of 95.
    if (std::abs(offset - previous) <= period / 2) return;

    // The row has wrapped: each tile now stands where its neighbour stood, and takes over its lean.
    for (const engine::Node* tile : getChildren()) {
        // Trees and still grass carry no action with this tag, so nothing happens to them.
        if (engine::Action* sway = tile->getActionByTag(kSwayTag))
            XQActionUtils::elapseAction(sway, kSwayLag);
    }
}
