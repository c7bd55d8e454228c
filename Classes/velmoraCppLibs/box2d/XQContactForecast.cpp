#include "velmoraCppLibs/box2d/XQContactForecast.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_contact_manager.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

namespace {

// The broad phase's entry for one child of a fixture, looked up by the fixture's own bounds, which the
// entry's wider ones hold.
int findProxy(const b2BroadPhase& broadPhase, const b2Fixture& fixture, int childIndex) {
    struct Search {
        const b2BroadPhase& broadPhase;
        const b2Fixture* fixture;
        int childIndex;
        int found = b2_nullNode;

        bool QueryCallback(int proxyId) {
            const auto* proxy = static_cast<const b2FixtureProxy*>(broadPhase.GetUserData(proxyId));
            if (proxy->fixture != fixture || proxy->childIndex != childIndex) return true;
            found = proxyId;
            return false;
        }
    } search{broadPhase, &fixture, childIndex};
    broadPhase.Query(&search, fixture.GetAABB(childIndex));
    return search.found;
}

// What a move has done to a body's entries in the broad phase. A move that leaves an entry's wider bounds
// puts the entry in the broad phase anew, with bounds a margin wider than the fixture's, and lists it for the
// next step to pair. Bounds of any other width show that the move changed neither the broad phase nor its
// list, so that the pairs and their order stay as they are.
enum class Entries { kept, enteredAnew, missing };

Entries getEntries(const b2BroadPhase& broadPhase, const b2Body& body) {
    const b2Vec2 margin(b2_aabbExtension, b2_aabbExtension);
    Entries entries = Entries::kept;
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
            const int proxyId = findProxy(broadPhase, *fixture, child);
            if (proxyId == b2_nullNode) return Entries::missing;
            const b2AABB& own = fixture->GetAABB(child);
            const b2AABB& entry = broadPhase.GetFatAABB(proxyId);
            if (entry.lowerBound == own.lowerBound - margin && entry.upperBound == own.upperBound + margin) {
                entries = Entries::enteredAnew;
            }
        }
    }
    return entries;
}

bool getIsActive(const b2Body& body) {
    return body.IsAwake() && body.GetType() != b2_staticBody;
}

// Whether a step would make the contact begin or end, let go of it, or give it a point of a new identity,
// as the shapes now meet.
bool getIsChangeDue(const b2BroadPhase& broadPhase, b2Contact& contact) {
    b2Fixture& fixtureA = *contact.GetFixtureA();
    b2Fixture& fixtureB = *contact.GetFixtureB();
    const b2Body& bodyA = *fixtureA.GetBody();
    const b2Body& bodyB = *fixtureB.GetBody();
    if (!getIsActive(bodyA) && !getIsActive(bodyB)) return false;  // The step leaves it alone.

    // The step lets go of a contact whose entries have come apart in the broad phase.
    const int proxyA = findProxy(broadPhase, fixtureA, contact.GetChildIndexA());
    const int proxyB = findProxy(broadPhase, fixtureB, contact.GetChildIndexB());
    if (proxyA == b2_nullNode || proxyB == b2_nullNode || !broadPhase.TestOverlap(proxyA, proxyB))
        return true;

    if (fixtureA.IsSensor() || fixtureB.IsSensor()) {
        return contact.IsTouching() != b2TestOverlap(fixtureA.GetShape(), contact.GetChildIndexA(),
                                                     fixtureB.GetShape(), contact.GetChildIndexB(),
                                                     bodyA.GetTransform(), bodyB.GetTransform());
    }
    b2Manifold manifold;
    contact.Evaluate(&manifold, bodyA.GetTransform(), bodyB.GetTransform());
    const b2Manifold& current = *contact.GetManifold();
    const bool isTouching = manifold.pointCount > 0;
    if (isTouching != contact.IsTouching() || manifold.pointCount != current.pointCount) return true;
    for (int point = 0; point < manifold.pointCount; ++point) {
        if (manifold.points[point].id.key != current.points[point].id.key) return true;
    }
    return false;
}

}  // namespace

bool pairAndForeseeContactChange(b2World& world, b2Body& moved) {
    // The world's manager of contacts is its own, and not constant: the world hands it out only to be read.
    auto& contacts = const_cast<b2ContactManager&>(world.GetContactManager());
    switch (getEntries(contacts.m_broadPhase, moved)) {
        case Entries::missing: return true;
        case Entries::enteredAnew: {
            // The step would go on to update a contact that the pairing has made.
            const int32 contactCount = contacts.m_contactCount;
            contacts.FindNewContacts();
            if (contacts.m_contactCount != contactCount) return true;
            break;
        }
        case Entries::kept: break;
    }
    // Only the body moved, so only its contacts can change.
    for (b2ContactEdge* edge = moved.GetContactList(); edge; edge = edge->next) {
        if (getIsChangeDue(contacts.m_broadPhase, *edge->contact)) return true;
    }
    return false;
}
