// Keeps a record of every touching pair of fixtures and hands it to listeners as the contact goes on.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include <box2d/b2_world_callbacks.h>

#include "engine/core/Object.h"
#include "velmoraCppLibs/box2d/xqContactData.h"

class XQContactListener : public engine::Object, public b2ContactListener {
public:
    using Listener = std::function<void(xqContactData&)>;

    static XQContactListener* create() { return engine::create<XQContactListener>(); }
    bool init() { return true; }

    // The contacts that have begun and not ended, oldest first.
    const std::vector<xqContactData>& getContactDataVec() const { return contactDataVec; }

    void addBeginListener(Listener listener) { beginListenerVec.push_back(std::move(listener)); }
    void addEndListener(Listener listener) { endListenerVec.push_back(std::move(listener)); }
    // Called only in the step in which the contact's first point is new.
    void addPreSolveListener(Listener listener) { preSolveListenerVec.push_back(std::move(listener)); }
    void addPostSolveListener(Listener listener) { postSolveListenerVec.push_back(std::move(listener)); }

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

    static b2Vec2 getCollidePoint(const b2Contact* contact);
    static float getCollideVelocity(const b2Contact* contact, const b2Manifold* oldManifold);

private:
    // A deque, so that a listener stays in place while it adds another.
    using Listeners = std::deque<Listener>;

    static void notify(const Listeners& listeners, xqContactData& record);
    xqContactData* findRecord(const b2Contact* contact);

    Listeners beginListenerVec;
    Listeners endListenerVec;
    Listeners preSolveListenerVec;
    Listeners postSolveListenerVec;
    std::vector<xqContactData> contactDataVec;
};
