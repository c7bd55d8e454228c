// Keeps the view on the hunter by moving the whole map, and the grounds and the scenery strips with him. The
// view moves only when his shadow leaves a dead zone, and then eases after it.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Geometry.h"
#include "play/FieldGrounds.h"

class ScrollingStrip;
class XQWorldLayer;

class MapCamera {
public:
    // Moves `map`; `grounds` are the map's, filled in once the field is built.
    MapCamera(XQWorldLayer& map, const FieldGrounds& grounds);

    // Holds the hunter's shadow at its place on a screen of the window's size, before the round starts.
    void frame();
    void setIsFollowing(bool value) { isFollowing = value; }
    void addStrip(ScrollingStrip* strip) { strips.push_back(strip); }

    // The lanes stay off, and are not moved, until the animal dies onto them.
    void setIsLaneActive(bool value) { isLaneActive = value; }
    // Must not run inside a Box2D step.
    void enableLanes(bool isEnabled);

    // Leaps each piece of ground that is more than its length from `hunterX`, in map pixels.
    void keepGroundsUnder(float hunterX);
    // Eases the view towards `target`, the hunter's shadow. Once the round is decided, `animalX` draws it
    // ahead towards the animal and the dead zone narrows. Returns whether the view follows.
    bool follow(engine::Vec2 target, std::optional<float> animalX);
    void scrollStrips();

private:
    void updateGround(b2Body* ground, float hunterX);
    void removeActorsJoinedTo(b2Body* ground);

    XQWorldLayer& map;
    const FieldGrounds& grounds;
    std::vector<ScrollingStrip*> strips;
    bool isLaneActive = false;

    bool isFollowing = false;
    engine::Vec2 origin;  // Where on the screen the hunter's shadow is held.
    engine::Vec2 focus;
    engine::Rect deadZone;  // Within which the hunter does not move the view.
};
