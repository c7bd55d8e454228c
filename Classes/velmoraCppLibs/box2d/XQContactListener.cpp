/*
 * Turns Box2D's contact callbacks into one record per touching pair, which listeners may read
 * while the pair touches. BeginContact stores the record, PreSolve and PostSolve write velocity
 * and impulses into the stored one, and EndContact removes it once its listeners have run. A pair
 * refused at its beginning has no record, so the later callbacks find nothing and return without
 * telling anyone.
 */
#include "velmoraCppLibs/box2d/XQContactListener.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_contact.h>

#include "velmoraCppLibs/box2d/XQActor.h"

namespace {

// A body without an actor counts as staying.
bool isLeaving(b2Body* body) {
    const XQActor* actor = XQActor::fromBody(body);
    return actor && actor->getIsWillDestroy();
}

// Compares sizes but keeps the sign: -3 and 2 give -3. Below two points the second entry is not
// read.
float getStrongest(const float* impulses, int pointCount) {
    return pointCount < 2 || std::abs(impulses[0]) > std::abs(impulses[1]) ? impulses[0] : impulses[1];
}

}  // namespace

void XQContactListener::BeginContact(b2Contact* contact) {
    xqContactData record{.collidePoint = getCollidePoint(contact),
                         .fixtureA = contact->GetFixtureA(),
                         .fixtureB = contact->GetFixtureB(),
                         .bodyA = contact->GetFixtureA()->GetBody(),
                         .bodyB = contact->GetFixtureB()->GetBody()};
    if (isLeaving(record.bodyA) || isLeaving(record.bodyB)) return;
    // Stored before the listeners run, so that they already find the pair in the list. They are
    // handed the local copy, which stays valid if the list changes meanwhile.
    contactDataVec.push_back(record);
    notify(beginListenerVec, record);
}

void XQContactListener::EndContact(b2Contact* contact) {
    const xqContactData* live = findRecord(contact);
    if (!live) return;
    // Contacts also end outside the step, where a listener may end others and so move the records.
    xqContactData record = *live;
    notify(endListenerVec, record);
    std::erase(contactDataVec, record);
}

void XQContactListener::PreSolve(b2Contact* contact, const b2Manifold* oldManifold) {
    // Zero stands both for a first point that is not new and for no relative speed along the
    // normal; either way the search and the listeners are skipped.
    const float velocity = getCollideVelocity(contact, oldManifold);
    xqContactData* record = velocity == 0 ? nullptr : findRecord(contact);
    if (!record) return;
    record->collideVelocity = velocity;
    record->collidePoint = getCollidePoint(contact);
    notify(preSolveListenerVec, *record);
}

void XQContactListener::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
    xqContactData* record = findRecord(contact);
    if (!record) return;
    // The solver may have dropped one of the manifold's two points; the impulses say how many are left.
    record->normalImpulse = getStrongest(impulse->normalImpulses, impulse->count);
    record->tangentImpulse = getStrongest(impulse->tangentImpulses, impulse->count);
    notify(postSolveListenerVec, *record);
}

b2Vec2 XQContactListener::getCollidePoint(const b2Contact* contact) {
    const int pointCount = contact->GetManifold()->pointCount;
    // Sensor contacts, for one, have no manifold points.
    if (pointCount == 0) return {0, 0};
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    const b2Vec2 first = manifold.points[0];
    return pointCount == 2 ? first + 0.5F * (manifold.points[1] - first) : first;
}

float XQContactListener::getCollideVelocity(const b2Contact* contact, const b2Manifold* oldManifold) {
    b2PointState oldStates[b2_maxManifoldPoints];
    b2PointState newStates[b2_maxManifoldPoints];
    b2GetPointStates(oldStates, newStates, oldManifold, contact->GetManifold());
    // With no points at all the state is null rather than added, so this also guards the read of
    // points[0] below.
    if (newStates[0] != b2_addState) return 0;

    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    const auto velocityOf = [&](const b2Fixture* fixture) {
        return fixture->GetBody()->GetLinearVelocityFromWorldPoint(manifold.points[0]);
    };
    // The normal points from A to B, so a negative result means approach: B moving at (-3, 0)
    // towards a still A along (1, 0) gives -3.
    return b2Dot(velocityOf(contact->GetFixtureB()) - velocityOf(contact->GetFixtureA()), manifold.normal);
}

// The size is read anew each time round, so a listener added during the pass is called in the same
// pass.
void XQContactListener::notify(const Listeners& listeners, xqContactData& record) {
    std::size_t next = 0;
    while (next < listeners.size()) listeners[next++](record);
}

// The pointer holds only until a record is added or removed.
xqContactData* XQContactListener::findRecord(const b2Contact* contact) {
    const auto found =
        std::find_if(contactDataVec.begin(), contactDataVec.end(), [=](const xqContactData& record) {
            return record.fixtureA == contact->GetFixtureA() && record.fixtureB == contact->GetFixtureB();
        });
    return found == contactDataVec.end() ? nullptr : &*found;
}
