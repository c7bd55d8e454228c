/*
 * Sizes the node to the window and makes its centre the pivot.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace engine {

bool Layer::init() {
    setContentSize(windowSize());
    setAnchor({0.5F, 0.5F});
    placeByOrigin();
    return true;
}

}  // namespace engine
