// Keeps the view, the shadows and the grounds with the hunter. The camera works by moving the whole map.
#include <algorithm>
#include <cmath>

#include <box2d/b2_body.h>
#include <box2d/b2_joint.h>

#include "actors/ActorWeapon.h"
#include "animals/ClipActorAnimal.h"
#include "engine/scene/Director.h"
#include "hunter/ClipActorHunter.h"
#include "play/MapLayer.h"
#include "play/ScrollingStrip.h"
#include "velmoraCppLibs/box2d/XQPhysicsUnits.h"

namespace {

constexpr float kCameraEasing = 0.1F;  // The share of the way that the view moves in one physics pass.

float roundToHundredths(float value) {
    return std::round(value * 100) / 100;
}

}  // namespace

void MapLayer::initCamera() {
    const float width = engine::windowSize().width;
    cameraOrigin = {std::max((width - 480) / 4 + 120, 120.0F), getGroundLine()};
    cameraFocus = cameraOrigin;
    cameraRect = {cameraOrigin, {std::max(width / 2 - 50 - cameraOrigin.x, 0.0F), 0}};
}

void MapLayer::updateBackgroud() {
    shadowAnimal->setPosition({animalTrunk->getPosition().x, getGroundLine()});
    shadowHunter->setPosition({hunterTrunk->getPosition().x, getGroundLine() + 1});
    if (hunterDragSensor) {
        b2Body* sensor = hunterDragSensor->getBody();
        sensor->SetTransform(toMetres({clipHunter->getPosition().x - 25, getGroundLine() + 47}),
                             sensor->GetAngle());
    }

    if (isAnimalGroundActive) {
        for (const GroundPair& lane : laneGrounds) {
            for (b2Body* ground : lane) updateGround(ground);
        }
    }
    for (b2Body* ground : mainGrounds) updateGround(ground);

    followHunter();
    for (ScrollingStrip* strip : strips) strip->follow(getPosition().x);
}

void MapLayer::followHunter() {
    engine::Vec2 target = shadowHunter->getPosition();
    // Once the round is decided, the view closes in on the two creatures.
    if (clipAnimal->getIsDeath() || clipHunter->getIsFailHunting()) {
        target.x += std::min((animalTrunk->getPosition().x - target.x - 300) / 2, 60.0F);
        if (cameraRect.size.width > 5) cameraRect.size.width *= 0.95F;
    }
    if (!isCameraFollow) return;

    cameraRect.origin = {std::clamp(cameraRect.left(), target.x - cameraRect.size.width, target.x), target.y};
    cameraFocus += (cameraRect.origin - cameraFocus) * kCameraEasing;
    const engine::Vec2 shift = cameraOrigin - cameraFocus;
    setPosition({roundToHundredths(shift.x), roundToHundredths(shift.y)});

    if (clipHunter->getIsDeath()) {
        const float height = hunterTrunk->getPosition().y - shadowHunter->getPosition().y;
        shadowHunter->setOpacity(
            static_cast<std::uint8_t>(std::clamp(255 + 80 - height * 1.8F, 0.0F, 255.0F)));
    }
}

float MapLayer::getGroundLength() {
    return 4 * engine::windowSize().width;
}

// Each ground is two pieces, which leapfrog to stay under the hunter.
void MapLayer::updateGround(b2Body* ground) {
    const float offset = toPixels(ground->GetPosition()).x - hunterTrunk->getPosition().x;
    if (std::abs(offset) <= getGroundLength()) return;

    removeActorsJoinedTo(ground);
    const float leap = 2 * getGroundLength();
    const b2Vec2 shift = toMetres({std::round(offset / leap) * leap, 0});
    ground->SetTransform(ground->GetPosition() - shift, ground->GetAngle());
}

void MapLayer::removeActorsJoinedTo(b2Body* ground) {
    std::vector<engine::Retained<XQActor>> joined;
    for (const b2JointEdge* edge = ground->GetJointList(); edge; edge = edge->next) {
        if (XQActor* actor = XQActor::fromBody(edge->other)) joined.emplace_back(actor);
    }
    for (XQActor* actor : joined) removeWorldActor(actor);
}

void MapLayer::activeAnimalGroundBody(bool isActive) {
    isAnimalGroundActive = isActive;
    applySafeStepFunc([this, isActive] {
        for (const GroundPair& lane : laneGrounds) {
            for (b2Body* ground : lane) ground->SetEnabled(isActive);
        }
        if (isActive) updateBackgroud();
    });
}
