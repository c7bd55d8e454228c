// The base of every actor of a round: body parts, sensors, scenery and weapons.
#pragma once

#include "actors/PartKind.h"
#include "actors/PartRoles.h"
#include "velmoraCppLibs/box2d/XQActor.h"

struct xqContactData;

class ActorBase : public XQActor {
public:
    static ActorBase* create() { return engine::create<ActorBase>(); }

    // Told by the map as it places an item of its data; scenery for an actor made otherwise, as a thrown
    // weapon.
    PartKind getKind() const { return kind; }
    void setKind(PartKind value) { kind = value; }
    // Told with the kind; none for an actor made otherwise.
    const PartRoles& getRoles() const { return roles; }
    void setRoles(const PartRoles& value) { roles = value; }
    // The roles of the actor that the body belongs to; none for any other body.
    static const PartRoles& getRolesOf(b2Body* body);
    int getJointOrder() const { return jointOrder; }
    void setJointOrder(int value) { jointOrder = value; }

protected:
    // Takes the actor out of the world once the physics pass is over, so that `update` may ask for it.
    void removeAfterPass();

private:
    PartKind kind = PartKind::scenery;
    PartRoles roles;
    int jointOrder = 0;
};

// Whether either body of the contact is a part with the role, as `&PartRoles::isLimb`.
bool touchesPartThat(const xqContactData& contact, bool PartRoles::* role);
