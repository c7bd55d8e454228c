#include "play/MapCamera.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_body.h>
#include <box2d/b2_joint.h>

#include "actors/Field.h"
#include "play/ScrollingStrip.h"
#include "velmoraCppLibs/box2d/XQActor.h"
#include "velmoraCppLibs/box2d/XQPhysicsUnits.h"
#include "velmoraCppLibs/box2d/XQWorldLayer.h"

namespace {

constexpr float kEasing = 0.1F;  // The share of the way that the view moves in one physics pass.

// In pixels. On the narrowest screen the hunter's shadow is held this far from the left edge, and a
// quarter of any further width is added to it.
constexpr float kNarrowestWidth = 480;
constexpr float kLeastOriginX = 120;
constexpr float kDeadZoneShortOfMiddle = 50;  // The dead zone ends this far left of the screen's middle.

// Once the round is decided, the view is drawn ahead towards the animal by half of the way beyond this
// many pixels from the hunter, and by this much at most.
constexpr float kAnimalLookAhead = 300;
constexpr float kMostLead = 60;
// And the dead zone narrows by this share each pass, down to this width in pixels.
constexpr float kDeadZoneNarrowing = 0.95F;
constexpr float kNarrowestDeadZone = 5;

float roundToHundredths(float value) {
    return std::round(value * 100) / 100;
}

}  // namespace

MapCamera::MapCamera(XQWorldLayer& map, const FieldGrounds& grounds) : map(map), grounds(grounds) {}

void MapCamera::frame() {
    const float width = engine::windowSize().width;
    origin = {std::max((width - kNarrowestWidth) / 4 + kLeastOriginX, kLeastOriginX), getGroundLine()};
    focus = origin;
    deadZone = {origin, {std::max(width / 2 - kDeadZoneShortOfMiddle - origin.x, 0.0F), 0}};
}

void MapCamera::enableLanes(bool isEnabled) {
    for (const GroundPair& lane : grounds.lanes) {
        for (b2Body* ground : lane) ground->SetEnabled(isEnabled);
    }
}

void MapCamera::keepGroundsUnder(float hunterX) {
    if (isLaneActive) {
        for (const GroundPair& lane : grounds.lanes) {
            for (b2Body* ground : lane) updateGround(ground, hunterX);
        }
    }
    for (b2Body* ground : grounds.main) updateGround(ground, hunterX);
}

bool MapCamera::follow(engine::Vec2 target, std::optional<float> animalX) {
    if (animalX) {
        target.x += std::min((*animalX - target.x - kAnimalLookAhead) / 2, kMostLead);
        if (deadZone.size.width > kNarrowestDeadZone) deadZone.size.width *= kDeadZoneNarrowing;
    }
    if (!isFollowing) return false;

    deadZone.origin = {std::clamp(deadZone.left(), target.x - deadZone.size.width, target.x), target.y};
    focus += (deadZone.origin - focus) * kEasing;
    const engine::Vec2 shift = origin - focus;
    map.setPosition({roundToHundredths(shift.x), roundToHundredths(shift.y)});
    return true;
}

void MapCamera::scrollStrips() {
    for (ScrollingStrip* strip : strips) strip->follow(map.getPosition().x);
}

// A piece that falls a length behind the hunter leaps over its partner, with what is stuck in it.
void MapCamera::updateGround(b2Body* ground, float hunterX) {
    const float offset = toPixels(ground->GetPosition()).x - hunterX;
    if (std::abs(offset) <= getGroundLength()) return;

    removeActorsJoinedTo(ground);
    const float leap = 2 * getGroundLength();
    const b2Vec2 shift = toMetres({std::round(offset / leap) * leap, 0});
    ground->SetTransform(ground->GetPosition() - shift, ground->GetAngle());
}

void MapCamera::removeActorsJoinedTo(b2Body* ground) {
    std::vector<engine::Retained<XQActor>> joined;
    for (const b2JointEdge* edge = ground->GetJointList(); edge; edge = edge->next) {
        if (XQActor* actor = XQActor::fromBody(edge->other)) joined.emplace_back(actor);
    }
    for (XQActor* actor : joined) map.removeWorldActor(actor);
}
