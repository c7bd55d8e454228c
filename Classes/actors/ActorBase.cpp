/*
 * Finds an actor's roles from its Box2D body, with an empty set for bodies of other kinds, and
 * queues an actor's removal from the world.
 */
#include "actors/ActorBase.h"

#include "velmoraCppLibs/box2d/XQWorldLayer.h"
#include "velmoraCppLibs/box2d/xqContactData.h"

const PartRoles& ActorBase::getRolesOf(b2Body* body) {
    static const PartRoles kNone;
    const auto* actor = dynamic_cast<const ActorBase*>(XQActor::fromBody(body));
    return actor ? actor->roles : kNone;
}

void ActorBase::removeAfterPass() {
    // Retaining the actor keeps it alive until the queued removal runs.
    worldLayer->applyPhysicalAfterFunc([layer = worldLayer.get(), actor = engine::Retained<XQActor>(this)] {
        layer->removeWorldActor(actor);
    });
}

bool touchesPartThat(const xqContactData& contact, bool PartRoles::* role) {
    return ActorBase::getRolesOf(contact.bodyA).*role || ActorBase::getRolesOf(contact.bodyB).*role;
}
