// A layer that owns a Box2D world and its actors, steps it in fixed steps and defers changes to it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <box2d/b2_math.h>

#include "engine/core/Object.h"
#include "velmoraCppLibs/box2d/xqContactData.h"
#include "velmoraCppLibs/scene/XQLayer.h"

class b2World;
class GLESDebugDraw;
class XQActor;
class XQBodyData;
class XQContactListener;
class XQPassiveScheduler;

// It serves one stay in the running scene: leaving it ends the world for good.
class XQWorldLayer : public XQLayer {
public:
    using Func = std::function<void()>;

    XQWorldLayer();
    ~XQWorldLayer() override;
    bool init();

    void onExit() override;
    void pauseProcess() override;
    void resumeProcess() override;

    bool getIsDoingOnlyContactListener() const { return isDoingOnlyContactListener; }
    bool getIsDoingWorldStep() const { return isDoingWorldStep; }
    // Its timers advance with physics time. Null once the world has ended.
    XQPassiveScheduler* getWorldScheduler() const;
    b2World* getWorld() const { return world.get(); }
    // Null when the world does not listen to contacts.
    XQContactListener* getContactListener() const { return contactListener; }
    const std::vector<Func>& getWillApplyStepBetweenFuncVec() const { return stepBetweenFuncVec; }
    const std::vector<Func>& getWillApplyPhysicalBeforeFuncVec() const { return physicalBeforeFuncVec; }
    const std::vector<Func>& getWillApplyPhysicalAfterFuncVec() const { return physicalAfterFuncVec; }

    void startWorldWithGravity(b2Vec2 gravity, bool allowsSleeping, bool listensToContacts);
    void startWorldDebugDraw();
    // Leaving the scene does this. A layer that is given up before it enters one must call it, as its
    // actors and its tick hold on to it.
    void endWorld();

    // Called inside the Box2D step, where changes to the world must be deferred.
    virtual void listenerBeginCollision(xqContactData&) {}
    virtual void listenerEndCollision(xqContactData&) {}
    virtual void listenerPreSolveCollision(xqContactData&) {}
    virtual void listenerPostSolveCollision(xqContactData&) {}

    // Builds the actor and registers it under its display identifier, which must be new.
    void addWorldActor(XQActor* actor, XQBodyData* data);
    // Destroys the actor at once or, inside a step, when the step ends.
    virtual void removeWorldActor(XQActor* actor);
    XQActor* getWorldActor(std::string_view displayID) const;

    // Updates the contacts without moving anything.
    void applyOnlyContactListener();
    // A step of no length for a body that alone has moved since the last step, which reported nothing.
    // Only the body's contacts can then change: when none of them would, the world is left as it is.
    void retestContactsOf(b2Body* moved);
    // Off, each retest steps the whole world, as the hooks see the same either way.
    void setIsNarrowingRetests(bool value) { isNarrowingRetests = value; }
    // Runs the function at once or, inside a step, when the step ends.
    void applySafeStepFunc(Func func);
    void applyPhysicalBeforeFunc(Func func);
    void applyPhysicalAfterFunc(Func func);

    // One physics pass: the before list, sub-steps of at most 1/60 s, the after list.
    virtual void executePhysical(float seconds);
    void executeWorldStep(float seconds);
    virtual void executeCollision() {}
    void executeActorUpdate();
    void executeWillApplyStepBetweenFunc();
    void executeWillApplyPhysicalBeforeFunc();
    void executeWillApplyPhysicalAfterFunc();

protected:
    void draw(engine::Canvas& canvas, const engine::Transform& nodeToWorld, float shownOpacity) override;

    int velocityIterations = 10;
    int positionIterations = 8;
    std::map<std::string, engine::Retained<XQActor>, std::less<>> worldActorMp;

private:
    void physicsFrameTick(float elapsed);
    void executeSubStep(float seconds);
    void stepWorld(float seconds);
    void destroyRemovedActor(XQActor* actor);

    bool isDoingOnlyContactListener = false;
    bool isDoingWorldStep = false;
    bool isNarrowingRetests = true;
    bool isLastStepQuiet = false;  // It called no hook and left nothing to run after it.
    int hookCallCount = 0;
    engine::Retained<XQPassiveScheduler> worldScheduler;
    engine::Retained<XQContactListener> contactListener;
    std::unique_ptr<GLESDebugDraw> worldDebugDraw;
    std::unique_ptr<b2World> world;
    std::vector<Func> stepBetweenFuncVec;
    std::vector<Func> physicalBeforeFuncVec;
    std::vector<Func> physicalAfterFuncVec;
    std::vector<engine::Retained<XQActor>> updatingActors;  // A member so that its memory is reused.
};
