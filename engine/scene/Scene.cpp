/*
 * Gives the scene the size of the window, in design points.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine {

bool Scene::init() {
    setContentSize(windowSize());
    return true;
}

}  // namespace engine
