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

// A move that leaves an entry's wider bounds puts the entry in the broad phase anew, with bounds a margin
// wider than the fixture's, and lists it for the next step to pair. Bounds of any other width show that
// the move changed neither the broad phase nor its list, so that the pairs and their order stay as they
// are.
bool getIsEnteredAnew(const b2BroadPhase& broadPhase, const b2Body& body) {
    const b2Vec2 margin(b2_aabbExtension, b2_aabbExtension);
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
            const int proxyId = findProxy(broadPhase, *fixture, child);
            if (proxyId == b2_nullNode) return true;
            const b2AABB& own = fixture->GetAABB(child);
            const b2AABB& entry = broadPhase.GetFatAABB(proxyId);
            if (entry.lowerBound == own.lowerBound - margin && entry.upperBound == own.upperBound + margin) {
                return true;
            }
        }
    }
    return false;
}

bool getIsActive(const b2Body& body) {
    return body.IsAwake() && body.GetType() != b2_staticBody;
}

// Whether a step would make the contact begin or end, or give it a point of a new identity, as the shapes
// now meet.
bool getIsChangeDue(b2Contact& contact) {
    b2Fixture& fixtureA = *contact.GetFixtureA();
    b2Fixture& fixtureB = *contact.GetFixtureB();
    const b2Body& bodyA = *fixtureA.GetBody();
    const b2Body& bodyB = *fixtureB.GetBody();
    if (!getIsActive(bodyA) && !getIsActive(bodyB)) return false;  // The step leaves it alone.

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

bool getIsContactChangeDue(const b2World& world, b2Body& moved) {
    if (getIsEnteredAnew(world.GetContactManager().m_broadPhase, moved)) return true;
    // Its entries kept their bounds, so each contact still has the overlap that kept it in the last step.
    for (b2ContactEdge* edge = moved.GetContactList(); edge; edge = edge->next) {
        if (getIsChangeDue(*edge->contact)) return true;
    }
    return false;
}
