/*
 * Keeps a Box2D body and its sprites in the same pose, in either direction: normally an update
 * copies the body's pose to skin and shadow, while in skin control mode the skin's pose goes to
 * the body. applyBodyData creates the body, stores the actor's address in its user data for
 * fromBody, and then builds the sprites. Changes that Box2D forbids during a step go through the
 * world layer, which can run them later, so they check again that the body still exists.
 */
#include "velmoraCppLibs/box2d/XQActor.h"

#include <cmath>
#include <cstdint>

#include <box2d/b2_joint.h>
#include <box2d/b2_world.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "velmoraCppLibs/box2d/XQBox2dUtils.h"
#include "velmoraCppLibs/box2d/XQWorldLayer.h"
#include "velmoraCppLibs/utils/XQMathUtils.h"

namespace {

constexpr float kShadowOpacity = 51;
constexpr float kShadowDegree = 70;
constexpr int kBrokenDownZ = 1000;

// A body is at rest after this many updates that each moved it no more than this.
constexpr int kHoldingUpdates = 20;
constexpr double kHoldingPixels = 0.1;
constexpr double kHoldingDegrees = 0.02;

// Counts still updates in a row: the flag comes on at the 20th, and one update with movement
// clears both count and flag.
void countHolding(bool isStill, int& count, bool& isHolding) {
    if (isStill) {
        if (!isHolding) isHolding = ++count >= kHoldingUpdates;
    } else if (count > 0) {
        count = 0;
        isHolding = false;
    }
}

void discard(engine::Retained<XQSprite>& sprite) {
    if (!sprite) return;
    sprite->stopAllActions();
    sprite->removeFromParent();
    sprite = nullptr;
}

}  // namespace

XQActor::XQActor() = default;
XQActor::~XQActor() {
    // A destructor does not reach overrides in derived classes, so a class with cleanup of its own
    // has to call its destroy from its own destructor. A repeated call does nothing, thanks to
    // isDestroyed.
    XQActor::destroy();
}

bool XQActor::init() {
    setShadowColor(engine::kBlack, kShadowOpacity);
    setShadowDegree(kShadowDegree);
    return true;
}

XQActor* XQActor::fromBody(b2Body* body) {
    // The cast is unchecked, so a body's user data must hold the address of an XQActor or 0.
    return body ? reinterpret_cast<XQActor*>(body->GetUserData().pointer) : nullptr;
}

void XQActor::applyBodyData(XQBodyData* data, XQWorldLayer* layer, engine::Node* skinParent,
                            engine::Node* shadowParent) {
    bodyData = data;
    worldLayer = layer;
    skinParentNode = skinParent;
    shadowParentNode = shadowParent;

    if (actorID.empty()) actorID = data->getBodyID();
    if (bodyID.empty()) bodyID = data->getBodyID();
    if (imagePath.empty()) imagePath = data->getImagePath();
    // Unlike the identifiers above, these come from the record in any case and replace values set
    // beforehand.
    bodyScale = data->getBodyScale();
    gravityScale = data->getGravityScale();
    shadowLength = data->getShadowLength();
    thickness = data->getThickness();
    bodyType = data->getBodyType();
    deep = data->getDeep();
    skinAnchorPoint = data->getAnchorPoint();

    body = data->getCreateBodyFromWorld(layer->getWorld());
    body->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
    // The record's points are unscaled, while keeping points match the scaled body: (10, 0) at a
    // scale of 2 is stored as (20, 0).
    for (const auto& [name, point] : data->getJointPointMp()) addKeepingPoint(point * bodyScale, name);
    createSkin();
}

void XQActor::createSkin() {
    createActorSkin();
    updateActorSkin();
    createActorShadow();
    updateActorShadow();
}

XQSprite* XQActor::createPicture() const {
    return isUseFrameCache ? XQSprite::createWithSpriteFrameName(imagePath) : XQSprite::create(imagePath);
}

void XQActor::createActorSkin() {
    // Without an image the actor still gets a blank sprite, so there is a node to carry a pose,
    // which syncBodyFromSkin can read.
    if (imagePath.empty()) isEmptySkin = true;
    actorSkin = isEmptySkin ? XQSprite::create() : createPicture();
    if (!actorSkin) return;
    actorSkin->setAnchor(skinAnchorPoint);
    skinParentNode->addChild(actorSkin, actorSkinZ);
    actorOriginSkinZ = actorSkinZ;
}

void XQActor::createActorShadow() {
    if (imagePath.empty() || shadowLength == 0) return;
    shadowSkin = createPicture();
    if (!shadowSkin) return;
    shadowSkin->setAnchor(skinAnchorPoint);
    // The colour and opacity set before the sprite existed were merely stored; this applies them
    // to it.
    setShadowColor(shadowColor, shadowOpacity);
    shadowParentNode->addChild(shadowSkin, actorShadowZ);
}

void XQActor::update() {
    if (isPassiveUpdate) return;
    if (isSkinControlMode) {
        updateBody();
        updateActorShadow();
    } else {
        updateSkin();
    }
}

void XQActor::updateSkin() {
    if (bodyType == b2_staticBody) return;
    updateActorSkin();
    updateActorShadow();
}

void XQActor::updateActorSkin() {
    if (!actorSkin || !body) return;
    // A static body is never awake, yet its skin has to be placed once.
    const bool isAsleep = !body->IsAwake() && body->GetType() != b2_staticBody;
    // A sleeping body has not moved, so its skin is already in place. The holding check goes on
    // regardless, since updates spent asleep count as still.
    if (isAsleep && !isHoldingCheck) return;

    const engine::Vec2 position = toPixels(body->GetPosition()) * skinPositionScale;
    const float rotation = toSkinRotation(body->GetAngle());
    // Has to run before the skin is moved, because it compares the new pose with the one the skin
    // still has from the last update.
    if (isHoldingCheck) checkHolding(position, rotation);
    actorSkin->setPosition(position);
    if (!isSkipSkinRotation) actorSkin->setRotation(rotation);
}

void XQActor::checkHolding(engine::Vec2 position, float rotation) {
    const engine::Vec2 moved = position - actorSkin->getPosition();
    const float turned = rotation - actorSkin->getRotation();
    countHolding(std::abs(moved.x) <= kHoldingPixels && std::abs(moved.y) <= kHoldingPixels, holdingMoveCount,
                 isHoldingMove);
    countHolding(std::abs(turned) <= kHoldingDegrees, holdingRotateCount, isHoldingRotate);
}

void XQActor::updateActorShadow() {
    if (!shadowSkin || !body) return;
    // The direction is flipped vertically: (0.6, 0.8) with a length of 10 gives (6, -8). The
    // offset is added before scaling, so at a skinPositionScale of 0.5 the shadow lies (3, -4)
    // from the skin.
    const engine::Vec2 offset = engine::Vec2{shadowDirection.x, -shadowDirection.y} * shadowLength;
    shadowSkin->setPosition((toPixels(body->GetPosition()) + offset) * skinPositionScale);
    if (!isSkipShadowRotation) shadowSkin->setRotation(toSkinRotation(body->GetAngle()));
}

void XQActor::updateBody() {
    if (actorSkin && body && body->IsEnabled()) deferOnBody(&XQActor::syncBodyFromSkin);
}

// Runs the change at once, or queues it when a step is under way, as Box2D allows neither
// SetTransform nor SetEnabled while its world is locked. Both paths check the body first, so a
// change may rely on having one.
void XQActor::deferOnBody(void (XQActor::*change)()) {
    if (!body) return;
    // Every part of a clip comes here on every frame, so the usual case makes no closure.
    if (!worldLayer->getIsDoingWorldStep()) {
        (this->*change)();
        return;
    }
    // The queue keeps the actor alive, but destroy may take its body in the meantime, hence the
    // second check.
    worldLayer->applySafeStepFunc([self = engine::Retained<XQActor>(this), change] {
        if (self->body) (self.get()->*change)();
    });
}

void XQActor::syncBodyFromSkin() {
    if (!actorSkin) return;
    const engine::Vec2 position = actorSkin->getPosition();
    // Undoes the scaling of updateActorSkin, so the scale must not be 0: at a scale of 2, a skin
    // at 100 pixels stands for a body at 50.
    const b2Vec2 place = toMetres({position.x / skinPositionScale, position.y / skinPositionScale});
    const float angle = toBodyAngle(actorSkin->getRotation());
    // A pose costs the broad phase a move, and a part that holds still between frames would be set where it
    // stands. A dynamic body is set all the same, as that also ends the sweep of its last step.
    if (body->GetType() == b2_dynamicBody || body->GetPosition() != place || body->GetAngle() != angle) {
        body->SetTransform(place, angle);
    }
    // SetTransform does not wake a body, and one left asleep would be passed over by the
    // simulation.
    body->SetAwake(true);
}

void XQActor::show() {
    setIsHided(false);
}
void XQActor::hide() {
    setIsHided(true);
}

void XQActor::setIsHided(bool hidden) {
    if (isHided == hidden) return;
    isHided = hidden;
    if (actorSkin) actorSkin->setVisible(!hidden);
    if (shadowSkin) shadowSkin->setVisible(!hidden);
    deferOnBody(&XQActor::syncBodyActivity);
}

void XQActor::syncBodyActivity() {
    // Reads the flag when it runs, so a hide and a show queued during one step both apply the
    // final state.
    body->SetEnabled(!isHided);
}

void XQActor::pauseSkins() {
    if (actorSkin) actorSkin->pause();
    if (shadowSkin) shadowSkin->pause();
}

void XQActor::resumeSkins() {
    if (actorSkin) actorSkin->resume();
    if (shadowSkin) shadowSkin->resume();
}

void XQActor::reorder(int z) {
    // Kept even without a skin, as createActorSkin uses it when the sprite is added.
    actorSkinZ = z;
    if (actorSkin) actorSkin->reorderFromParent(z);
}

void XQActor::breakDown() {
    if (body) {
        worldLayer->applyPhysicalAfterFunc([self = engine::Retained<XQActor>(this)] {
            if (self->body) self->breakDownBody();
        });
    }
    if (actorSkin) actorSkin->reorderFromParent(kBrokenDownZ);
}

// Has to run outside a step, when Box2D lets joints be destroyed. The head of the joint list is
// read afresh each time, because destroying a joint also removes its edge from the list.
void XQActor::breakDownBody() {
    while (b2JointEdge* edge = body->GetJointList()) body->GetWorld()->DestroyJoint(edge->joint);
    XQBox2dUtils::setCollisionFilter(body, 0, 0);
    // Recorded as well as applied, or updateSkin would go on skipping an actor that used to be
    // static.
    bodyType = b2_dynamicBody;
    // Has to precede the force and torque: Box2D ignores both on a body that is not dynamic, and a
    // static body's mass reads 0 until its type changes.
    body->SetType(bodyType);
    // Multiplying by the mass gives light and heavy bodies the same lift: a mass of 2 gets a force
    // of 240.
    XQBox2dUtils::applyForce({0, body->GetMass() * 120}, body, engine::randomUnit() * 30 - 15);
    body->ApplyTorque(engine::randomUnit() * 10 - 5, true);
}

void XQActor::setShadowColor(engine::Rgb colour, float opacity) {
    shadowColor = colour;
    shadowOpacity = opacity;
    if (!shadowSkin) return;
    shadowSkin->setColour(colour);
    // The opacity has to lie between 0 and 255 to fit the cast.
    shadowSkin->setOpacity(static_cast<std::uint8_t>(opacity));
}

void XQActor::setShadowDegree(float degrees) {
    shadowDirection = XQMathUtils::getRotatePoint({1, 0}, XQMathUtils::toRadians(degrees));
}

void XQActor::addKeepingPoint(engine::Vec2 point, const std::string& name) {
    keepingPointMp[name] = point;
}

void XQActor::removeKeepingPoint(const std::string& name) {
    keepingPointMp.erase(name);
}

engine::Vec2 XQActor::getKeepingPoint(std::string_view name) const {
    const auto found = keepingPointMp.find(name);
    if (found != keepingPointMp.end()) return found->second;
    // Without a body a miss is expected, since destroy clears the points too, so it goes unlogged.
    if (body) engine::logErrorOnce(fmt::format("The body \"{}\" has no point \"{}\"", bodyID, name));
    return {};
}

b2Vec2 XQActor::getKeepingPointInBody(std::string_view name) const {
    return getConvertPointInBody(getKeepingPoint(name));
}

engine::Vec2 XQActor::getKeepingPointInSkin(std::string_view name) const {
    return getConvertPointInSkin(getKeepingPoint(name));
}

b2Vec2 XQActor::getConvertPointInBody(engine::Vec2 point) const {
    return body ? body->GetWorldPoint(toMetres(point)) : b2Vec2{0, 0};
}

engine::Vec2 XQActor::getConvertPointInSkin(engine::Vec2 point) const {
    return toPixels(getConvertPointInBody(point));
}

void XQActor::destroy() {
    if (isDestroyed) return;
    isDestroyed = true;
    isWillDestroy = true;
    discard(actorSkin);
    discard(shadowSkin);
    if (body) {
        // DestroyBody can report the end of contacts while it runs, and from here on fromBody
        // gives those callbacks null rather than an actor being torn down.
        body->GetUserData().pointer = 0;
        // Joints attached to the body go with it, so pointers to them held elsewhere are invalid
        // afterwards.
        body->GetWorld()->DestroyBody(body);
        body = nullptr;
    }
    skinParentNode = nullptr;
    shadowParentNode = nullptr;
    worldLayer = nullptr;
    keepingPointMp.clear();
}
