// The base of every actor of a round: body parts, sensors, scenery and weapons.
#pragma once

#include "actors/PartKind.h"
#include "velmoraCppLibs/box2d/XQActor.h"

class ActorBase : public XQActor {
public:
    static ActorBase* create() { return engine::create<ActorBase>(); }

    // Told by the map as it places an item of its data; scenery for an actor made otherwise, as a thrown
    // weapon.
    PartKind getKind() const { return kind; }
    void setKind(PartKind value) { kind = value; }
    int getJointOrder() const { return jointOrder; }
    void setJointOrder(int value) { jointOrder = value; }

protected:
    // Takes the actor out of the world once the physics pass is over, so that `update` may ask for it.
    void removeAfterPass();

private:
    PartKind kind = PartKind::scenery;
    int jointOrder = 0;
};
