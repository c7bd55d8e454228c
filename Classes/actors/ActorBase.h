// The base of every actor of a round: body parts, sensors, scenery and weapons.
#pragma once

#include "velmoraCppLibs/box2d/XQActor.h"

class ActorBase : public XQActor {
public:
    static ActorBase* create() { return engine::create<ActorBase>(); }

    int getJointOrder() const { return jointOrder; }
    void setJointOrder(int value) { jointOrder = value; }

protected:
    // Takes the actor out of the world once the physics pass is over, so that `update` may ask for it.
    void removeAfterPass();

private:
    int jointOrder = 0;
};
