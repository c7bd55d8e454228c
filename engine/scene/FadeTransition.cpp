#include "engine/scene/FadeTransition.h"

namespace engine {

bool FadeTransition::init(float seconds, Scene* next, Rgb through) {
    duration = seconds;
    scene = next;
    setColour(through);
    return scene && Scene::init();
}

// Only a transition that was replaced before it began is cleaned up, and its scene goes with it.
void FadeTransition::onCleanup() {
    Scene::onCleanup();
    scene->onCleanup();
}

}  // namespace engine
