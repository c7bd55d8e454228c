#include "velmoraCppLibs/box2d/XQWorldLayer.h"

#include <algorithm>
#include <utility>

#include <box2d/b2_world.h>

#include "GLES-Render.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "velmoraCppLibs/box2d/XQActor.h"
#include "velmoraCppLibs/box2d/XQContactForecast.h"
#include "velmoraCppLibs/box2d/XQContactListener.h"
#include "velmoraCppLibs/box2d/XQPhysicsUnits.h"
#include "velmoraCppLibs/scheduler/XQPassiveScheduler.h"

namespace {

constexpr float kFixedStep = 1.0F / 60;
constexpr float kShortestSubStep = kFixedStep / 10;
constexpr int kMaxSubSteps = 10;
constexpr double kCatchUpShare = 0.9;  // Of a step; less than this left over is dropped.

// What an entry appends runs in the same pass. Each is moved out first, as the list may then grow.
void runAndEmpty(std::vector<XQWorldLayer::Func>& funcs) {
    std::size_t next = 0;
    while (next < funcs.size()) {
        if (const XQWorldLayer::Func func = std::exchange(funcs[next++], nullptr)) func();
    }
    funcs.clear();
}

}  // namespace

XQWorldLayer::XQWorldLayer() = default;
XQWorldLayer::~XQWorldLayer() = default;

bool XQWorldLayer::init() {
    if (!XQLayer::init()) return false;
    worldScheduler = XQPassiveScheduler::create();
    return true;
}

void XQWorldLayer::onExit() {
    endWorld();
    XQLayer::onExit();
}

void XQWorldLayer::pauseProcess() {
    for (const auto& [displayID, actor] : worldActorMp) actor->pauseSkins();
    XQLayer::pauseProcess();
}

void XQWorldLayer::resumeProcess() {
    XQLayer::resumeProcess();
    for (const auto& [displayID, actor] : worldActorMp) actor->resumeSkins();
}

XQPassiveScheduler* XQWorldLayer::getWorldScheduler() const {
    return worldScheduler;
}

void XQWorldLayer::startWorldWithGravity(b2Vec2 gravity, bool allowsSleeping, bool listensToContacts) {
    world = std::make_unique<b2World>(gravity);
    world->SetAllowSleeping(allowsSleeping);
    world->SetAutoClearForces(false);
    world->SetContinuousPhysics(true);

    if (listensToContacts) {
        contactListener = XQContactListener::create();
        // A hook call is counted, so that a step can tell whether it has reported anything.
        const auto counted = [this](void (XQWorldLayer::*hook)(xqContactData&)) {
            return [this, hook](xqContactData& data) {
                ++hookCallCount;
                (this->*hook)(data);
            };
        };
        contactListener->addBeginListener(counted(&XQWorldLayer::listenerBeginCollision));
        contactListener->addEndListener(counted(&XQWorldLayer::listenerEndCollision));
        contactListener->addPreSolveListener(counted(&XQWorldLayer::listenerPreSolveCollision));
        contactListener->addPostSolveListener(counted(&XQWorldLayer::listenerPostSolveCollision));
        world->SetContactListener(contactListener);
    }
    XQScheduler::getInstance(this)->schedule([this](float elapsed) { physicsFrameTick(elapsed); });
}

void XQWorldLayer::startWorldDebugDraw() {
    worldDebugDraw = std::make_unique<GLESDebugDraw>(kPixelsPerMetre);
    worldDebugDraw->SetFlags(b2Draw::e_shapeBit | b2Draw::e_jointBit);
    world->SetDebugDraw(worldDebugDraw.get());
}

void XQWorldLayer::draw(engine::Canvas& canvas, const engine::Transform& nodeToWorld,
                        float /*shownOpacity*/) {
    if (worldDebugDraw) worldDebugDraw->drawWorld(*world, canvas, nodeToWorld);
}

void XQWorldLayer::endWorld() {
    XQScheduler::getInstance()->unscheduleTarget(this);
    if (worldScheduler) worldScheduler->unscheduleAll();
    stepBetweenFuncVec.clear();
    physicalBeforeFuncVec.clear();
    physicalAfterFuncVec.clear();

    // Destroying the bodies ends their contacts, which a layer on its way out has no use for.
    if (world) world->SetContactListener(nullptr);
    for (const auto& [displayID, actor] : std::exchange(worldActorMp, {})) actor->destroy();
    contactListener = nullptr;
    worldScheduler = nullptr;
    world.reset();
    worldDebugDraw.reset();
}

void XQWorldLayer::addWorldActor(XQActor* actor, XQBodyData* data) {
    if (!actor) {
        engine::logError("Actor is nullptr!");
    } else if (!data) {
        engine::logError("Data is nullptr!");
    } else if (worldActorMp.contains(actor->getDisplayID())) {
        engine::logError("DisplayID is already used!");
    } else {
        actor->applyBodyData(data, this, this, this);
        worldActorMp.emplace(actor->getDisplayID(), actor);
    }
}

void XQWorldLayer::removeWorldActor(XQActor* actor) {
    if (!actor) {
        engine::logError("Actor is nullptr!");
        return;
    }
    if (actor->getIsDestroyed() || actor->getIsWillDestroy()) return;
    if (XQSprite* skin = actor->getActorSkin()) skin->setVisible(false);
    actor->setIsWillDestroy(true);
    applySafeStepFunc([this, held = engine::Retained<XQActor>(actor)] { destroyRemovedActor(held); });
}

void XQWorldLayer::destroyRemovedActor(XQActor* actor) {
    actor->destroy();
    if (getWorldActor(actor->getDisplayID()) == actor) worldActorMp.erase(actor->getDisplayID());
}

XQActor* XQWorldLayer::getWorldActor(std::string_view displayID) const {
    const auto found = worldActorMp.find(displayID);
    return found == worldActorMp.end() ? nullptr : found->second;
}

void XQWorldLayer::applyOnlyContactListener() {
    isDoingOnlyContactListener = true;
    stepWorld(0);
    isDoingOnlyContactListener = false;
}

void XQWorldLayer::retestContactsOf(b2Body* moved) {
    if (isNarrowingRetests && isLastStepQuiet && !pairAndForeseeContactChange(*world, *moved)) {
        executeCollision();
        return;
    }
    executeWorldStep(0);
}

void XQWorldLayer::applySafeStepFunc(Func func) {
    if (isDoingWorldStep) {
        stepBetweenFuncVec.push_back(std::move(func));
    } else {
        func();
    }
}

void XQWorldLayer::applyPhysicalBeforeFunc(Func func) {
    physicalBeforeFuncVec.push_back(std::move(func));
}
void XQWorldLayer::applyPhysicalAfterFunc(Func func) {
    physicalAfterFuncVec.push_back(std::move(func));
}

void XQWorldLayer::executeWillApplyStepBetweenFunc() {
    runAndEmpty(stepBetweenFuncVec);
}
void XQWorldLayer::executeWillApplyPhysicalBeforeFunc() {
    runAndEmpty(physicalBeforeFuncVec);
}
void XQWorldLayer::executeWillApplyPhysicalAfterFunc() {
    runAndEmpty(physicalAfterFuncVec);
}

void XQWorldLayer::physicsFrameTick(float elapsed) {
    const float step = engine::scheduler().getTimeScale() * kFixedStep;
    float rest = elapsed;
    do {
        rest -= step;
        executePhysical(step);
    } while (world && step > 0 && rest > kCatchUpShare * step);
}

void XQWorldLayer::executePhysical(float seconds) {
    executeWillApplyPhysicalBeforeFunc();
    float rest = std::max(seconds, 0.0F);
    int count = 0;
    do {
        const float subStep = rest - kFixedStep < kShortestSubStep ? rest : kFixedStep;
        rest -= subStep;
        executeSubStep(subStep);
    } while (rest > 0 && ++count < kMaxSubSteps);
    executeWillApplyPhysicalAfterFunc();
}

void XQWorldLayer::executeSubStep(float seconds) {
    if (!world) return;
    worldScheduler->update(seconds);
    executeWorldStep(seconds);
    executeActorUpdate();
}

void XQWorldLayer::executeWorldStep(float seconds) {
    stepWorld(seconds);
    executeCollision();
    executeWillApplyStepBetweenFunc();
}

void XQWorldLayer::stepWorld(float seconds) {
    const int hookCallsBefore = hookCallCount;
    isDoingWorldStep = true;
    world->Step(seconds, velocityIterations, positionIterations);
    world->ClearForces();
    isDoingWorldStep = false;
    isLastStepQuiet = hookCallCount == hookCallsBefore && stepBetweenFuncVec.empty();
}

void XQWorldLayer::executeActorUpdate() {
    // An update may destroy any body, so the list of bodies is read before the first one runs.
    for (b2Body* body = world->GetBodyList(); body; body = body->GetNext()) {
        if (XQActor* actor = XQActor::fromBody(body)) updatingActors.emplace_back(actor);
    }
    for (const auto& actor : updatingActors) {
        if (!actor->getIsDestroyed()) actor->update();
    }
    updatingActors.clear();
}
