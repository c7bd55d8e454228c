#include "actors/ActorBase.h"

#include "velmoraCppLibs/box2d/XQWorldLayer.h"

void ActorBase::removeAfterPass() {
    worldLayer->applyPhysicalAfterFunc([layer = worldLayer.get(), actor = engine::Retained<XQActor>(this)] {
        layer->removeWorldActor(actor);
    });
}
