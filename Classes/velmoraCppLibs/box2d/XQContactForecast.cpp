#include "velmoraCppLibs/box2d/XQContactForecast.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_contact_manager.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_joint.h>
#include <box2d/b2_world.h>

namespace {

const b2FixtureProxy& getProxy(const b2BroadPhase& broadPhase, int proxyId) {
    return *static_cast<const b2FixtureProxy*>(broadPhase.GetUserData(proxyId));
}

// The broad phase's entry for one child of a fixture, looked up by the fixture's own bounds, which the
// entry's wider ones hold.
int findProxy(const b2BroadPhase& broadPhase, const b2Fixture& fixture, int childIndex) {
    struct Search {
        const b2BroadPhase& broadPhase;
        const b2Fixture* fixture;
        int childIndex;
        int found = b2_nullNode;

        bool QueryCallback(int proxyId) {
            const b2FixtureProxy& proxy = getProxy(broadPhase, proxyId);
            if (proxy.fixture != fixture || proxy.childIndex != childIndex) return true;
            found = proxyId;
            return false;
        }
    } search{broadPhase, &fixture, childIndex};
    broadPhase.Query(&search, fixture.GetAABB(childIndex));
    return search.found;
}

bool getIsPaired(const b2Body& body, const b2FixtureProxy& own, const b2FixtureProxy& other) {
    for (const b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) {
        const b2Contact& contact = *edge->contact;
        const auto isSide = [&](const b2Fixture* fixture, int childIndex, const b2FixtureProxy& proxy) {
            return fixture == proxy.fixture && childIndex == proxy.childIndex;
        };
        const bool isOwnA = isSide(contact.GetFixtureA(), contact.GetChildIndexA(), own);
        const bool isOwnB = isSide(contact.GetFixtureB(), contact.GetChildIndexB(), own);
        if ((isOwnA && isSide(contact.GetFixtureB(), contact.GetChildIndexB(), other)) ||
            (isOwnB && isSide(contact.GetFixtureA(), contact.GetChildIndexA(), other))) {
            return true;
        }
    }
    return false;
}

// What the world asks before it makes a contact of two fixtures whose bounds have come to overlap.
bool getIsPairable(const b2World& world, b2Fixture& fixtureA, b2Fixture& fixtureB) {
    const b2Body& bodyA = *fixtureA.GetBody();
    const b2Body& bodyB = *fixtureB.GetBody();
    if (bodyA.GetType() != b2_dynamicBody && bodyB.GetType() != b2_dynamicBody) return false;
    for (const b2JointEdge* edge = bodyA.GetJointList(); edge; edge = edge->next) {
        if (edge->other == &bodyB && !edge->joint->GetCollideConnected()) return false;
    }
    b2ContactFilter* filter = world.GetContactManager().m_contactFilter;
    return !filter || filter->ShouldCollide(&fixtureA, &fixtureB);
}

// A step makes a contact for each new pair of overlapping entries, which the moved body's may now have.
bool getIsPairDue(const b2World& world, b2Body& moved) {
    const b2BroadPhase& broadPhase = world.GetContactManager().m_broadPhase;
    struct Search {
        const b2World& world;
        const b2BroadPhase& broadPhase;
        b2Body& moved;
        const b2FixtureProxy* own = nullptr;
        bool isDue = false;

        bool QueryCallback(int proxyId) {
            const b2FixtureProxy& other = getProxy(broadPhase, proxyId);
            if (other.fixture->GetBody() == &moved || getIsPaired(moved, *own, other)) return true;
            isDue = getIsPairable(world, *own->fixture, *other.fixture);
            return !isDue;
        }
    } search{world, broadPhase, moved};

    for (b2Fixture* fixture = moved.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
            const int proxyId = findProxy(broadPhase, *fixture, child);
            if (proxyId == b2_nullNode) return true;
            search.own = &getProxy(broadPhase, proxyId);
            broadPhase.Query(&search, broadPhase.GetFatAABB(proxyId));
            if (search.isDue) return true;
        }
    }
    return false;
}

bool getIsActive(const b2Body& body) {
    return body.IsAwake() && body.GetType() != b2_staticBody;
}

// What a step would make of one contact: it ends with the overlap of the two entries, and otherwise
// begins, ends or gains a point as the shapes now meet.
bool getIsChangeDue(const b2BroadPhase& broadPhase, b2Contact& contact) {
    b2Fixture& fixtureA = *contact.GetFixtureA();
    b2Fixture& fixtureB = *contact.GetFixtureB();
    const b2Body& bodyA = *fixtureA.GetBody();
    const b2Body& bodyB = *fixtureB.GetBody();
    if (!getIsActive(bodyA) && !getIsActive(bodyB)) return false;  // The step leaves it alone.

    const int proxyA = findProxy(broadPhase, fixtureA, contact.GetChildIndexA());
    const int proxyB = findProxy(broadPhase, fixtureB, contact.GetChildIndexB());
    const bool isPaired =
        proxyA != b2_nullNode && proxyB != b2_nullNode && broadPhase.TestOverlap(proxyA, proxyB);
    if (!isPaired) return true;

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
    const b2BroadPhase& broadPhase = world.GetContactManager().m_broadPhase;
    for (b2ContactEdge* edge = moved.GetContactList(); edge; edge = edge->next) {
        if (getIsChangeDue(broadPhase, *edge->contact)) return true;
    }
    return getIsPairDue(world, moved);
}
