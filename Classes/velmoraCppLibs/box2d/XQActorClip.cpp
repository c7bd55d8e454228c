/*
 * Lets a sprite clip drive physics bodies. When play starts, the bodies flagged in
 * bodyInClipBoolMp turn kinematic and their actors passive, and each skin update then places them
 * where the animation has put their skins. Stopping the clip or detaching a body returns it to its
 * own type and to the simulation. These switches go through the world layer and may run late, so
 * they look the actor up again by name.
 */
#include "velmoraCppLibs/box2d/XQActorClip.h"

#include "velmoraCppLibs/box2d/XQWorldLayer.h"
#include "velmoraCppLibs/scheduler/XQPassiveScheduler.h"
#include "velmoraCppLibs/utils/XQStringUtils.h"

XQActorClip::~XQActorClip() {
    XQActorClip::destroy();
}

bool XQActorClip::init(XQClipData* data, XQWorldLayer* layer) {
    // getAutoUpdateScheduler dereferences the layer, so it has to be set before the base class can
    // ask for the scheduler.
    worldLayer = layer;
    return XQSpriteClip::init(data, layer);
}

void XQActorClip::destroy() {
    actorMp.clear();
    bodyInClipBoolMp.clear();
    disableBodyUpdateIDVec.clear();
    XQSpriteClip::destroy();
}

XQScheduler* XQActorClip::getAutoUpdateScheduler() const {
    return worldLayer->getWorldScheduler();
}

void XQActorClip::addActor(XQActor* actor) {
    addActorNamed(actor, actor->getBodyID());
}

void XQActorClip::removeActor(XQActor* actor) {
    removeActorNamed(actor->getBodyID());
}

void XQActorClip::addActorNamed(XQActor* actor, const std::string& name) {
    actorMp[name] = actor;
    // This just sets the flag: with the clip already playing, the body keeps its type until
    // attachBodyInClip or the next play from a standstill.
    bodyInClipBoolMp[name] = true;
    if (XQSprite* skin = actor->getActorSkin()) addSprite(skin, name);
}

void XQActorClip::removeActorNamed(const std::string& name) {
    removeSprite(name);
    bodyInClipBoolMp.erase(name);
    // Last, as the name may belong to the actor.
    if (const auto found = actorMp.find(name); found != actorMp.end()) actorMp.erase(found);
}

XQActor* XQActorClip::getActor(std::string_view name) const {
    const auto found = actorMp.find(name);
    return found == actorMp.end() ? nullptr : found->second;
}

XQActor* XQActorClip::getLiveActor(std::string_view name) const {
    XQActor* actor = getActor(name);
    return actor && actor->getBody() ? actor : nullptr;
}

void XQActorClip::attachActorInClip(const std::string& name) {
    if (!getLiveActor(name)) return;
    attachSpriteInClip(name);
    attachBodyInClip(name);
}

void XQActorClip::detachActorInClip(const std::string& name) {
    if (!getLiveActor(name)) return;
    detachSpriteInClip(name);
    detachBodyInClip(name);
}

void XQActorClip::attachBodyInClip(const std::string& name) {
    bodyInClipBoolMp[name] = true;
    if (getIsPlayed()) changeBodyTypeToClip(name);
}

void XQActorClip::detachBodyInClip(const std::string& name) {
    bodyInClipBoolMp[name] = false;
    changeBodyTypeToOrigin(name);
}

void XQActorClip::changeBodyTypeToClip(const std::string& name) {
    worldLayer->applySafeStepFunc([self = engine::Retained<XQActorClip>(this), name] {
        XQActor* actor = self->getLiveActor(name);
        if (!actor) return;
        // Stops the actor's own update from writing the body's pose back over the skin that the
        // clip is moving.
        actor->setIsPassiveUpdate(true);
        // Forces and contacts do not move a kinematic body, yet it still pushes dynamic ones.
        actor->getBody()->SetType(b2_kinematicBody);
        // Or it would drift from its skin between frames, at the speed it had when it was free.
        actor->getBody()->SetLinearVelocity({0, 0});
        actor->getBody()->SetAngularVelocity(0);
        actor->updateBody();
        // Disabling comes last, because updateBody passes over a disabled body and would leave it
        // at its old place.
        if (XQStringUtils::hasPrefixInVector(actor->getBodyID(), self->disableBodyUpdateIDVec)) {
            actor->getBody()->SetEnabled(false);
        }
    });
}

void XQActorClip::changeBodyTypeToOrigin(const std::string& name) {
    worldLayer->applySafeStepFunc([self = engine::Retained<XQActorClip>(this), name] {
        XQActor* actor = self->getLiveActor(name);
        if (!actor) return;
        // Enabled first for the same reason: updateBody below would otherwise do nothing.
        actor->getBody()->SetEnabled(true);
        actor->getBody()->SetType(actor->getBodyType());
        // The simulation takes over from the pose on screen, so the skin does not jump when it
        // starts following the body again.
        actor->updateBody();
        actor->setIsPassiveUpdate(false);
    });
}

void XQActorClip::changeBodiesInClip(void (XQActorClip::*change)(const std::string&)) {
    worldLayer->applySafeStepFunc([self = engine::Retained<XQActorClip>(this), change] {
        // The flags are read when this runs, not when it was requested. A change must not add or
        // erase entries, as the loop is walking the map.
        for (const auto& [name, isInClip] : self->bodyInClipBoolMp) {
            if (isInClip) (self.get()->*change)(name);
        }
    });
}

void XQActorClip::play(const std::string& label, int repeat, bool reverse) {
    // Checked before the base class starts playing, so switching labels during play does not
    // convert the bodies again.
    if (!getIsPlayed()) changeBodiesInClip(&XQActorClip::changeBodyTypeToClip);
    XQSpriteClip::play(label, repeat, reverse);
}

void XQActorClip::stop() {
    if (!getIsPlayed()) return;
    XQSpriteClip::stop();
    changeBodiesInClip(&XQActorClip::changeBodyTypeToOrigin);
}

void XQActorClip::gotoAndStop(const std::string& label, int frame) {
    XQSpriteClip::gotoAndStop(label, frame);
    placePassiveBodies();
}

void XQActorClip::stopAndApplyMomentum(float factor) {
    // Comes first to give the bodies back their own types; one that is static then takes no
    // velocity, as Box2D ignores it.
    stop();
    const bool isOnLastFrame = getCurrentFrame() >= getTotalFrame();
    const XQFrameData* nextFrame = getFrameData(getCurrentFrame() + 1);
    const engine::Vec2 moved = getMovedPosition();

    for (const auto& [name, actor] : actorMp) {
        b2Body* body = actor->getBody();
        const XQSprite* skin = actor->getActorSkin();
        if (!body || !skin || !getIsSpriteInClip(name)) continue;

        if (const XQPropData* prop = nextFrame ? nextFrame->getProp(name) : nullptr) {
            // The speed is the step to the next frame times the factor: from (10, 0) to (13, 0)
            // with a factor of 2 gives (6, 0).
            const engine::Vec2 velocity = (getPropPosition(*prop) - skin->getPosition()) * factor;
            body->SetAwake(true);
            body->SetLinearVelocity({velocity.x, velocity.y});
            body->SetAngularVelocity((getPropRotation(*prop) - skin->getRotation()) * factor);
        } else if (isOnLastFrame && moved != engine::Vec2{}) {
            body->SetAwake(true);
            body->SetLinearVelocity({moved.x * factor, moved.y * factor});
        }
    }
}

void XQActorClip::updateSkin() {
    updateSprite();
    // Has to follow updateSprite, as the bodies take their pose from the skins and would otherwise
    // trail a frame behind.
    placePassiveBodies();
    updateElements();
}

void XQActorClip::placePassiveBodies() {
    for (const auto& [name, actor] : actorMp) {
        // Actors that are not passive are left out, since their skins follow their bodies.
        if (actor->getIsPassiveUpdate()) actor->updateBody();
    }
}
