/*
 * Finds the current map through the scene director and reads actors from its Box2D world. The
 * pointers returned belong to the game.
 */
#include "support/FieldQueries.h"

#include <algorithm>

#include <box2d/b2_world.h>

#include "app/SceneDirector.h"
#include "play/GameLayer.h"
#include "play/MapLayer.h"
#include "velmoraCppLibs/box2d/XQActor.h"
#include "velmoraCppLibs/box2d/XQPhysicsUnits.h"

MapLayer* findMap() {
    const GameLayer* game = SceneDirector::getInstance()->getRound();
    return game ? game->getMap() : nullptr;
}

std::vector<XQActor*> findActors(const MapLayer& map, std::string_view prefix) {
    std::vector<XQActor*> found;
    for (b2Body* body = map.getWorld()->GetBodyList(); body; body = body->GetNext()) {
        XQActor* actor = XQActor::fromBody(body);
        // Actors already marked for destruction may still have a body in the world, so they are
        // left out.
        if (actor && !actor->getIsWillDestroy() && actor->getBodyID().starts_with(prefix))
            found.push_back(actor);
    }
    // Box2D puts each new body at the head of its list, so walking it gives the newest first.
    std::ranges::reverse(found);
    return found;
}

engine::Vec2 getPlaceOf(const XQActor& actor) {
    return toPixels(actor.getBody()->GetPosition());
}
