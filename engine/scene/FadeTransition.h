// Given to the director in place of a scene: fades the old scene into a colour and the new one out
// of it. The new scene ticks from the start, and nothing takes input until the fade is over.
#pragma once

#include "engine/scene/Scene.h"

namespace engine {

class FadeTransition : public Scene {
public:
    static FadeTransition* create(float seconds, Scene* next, Rgb through) {
        return engine::create<FadeTransition>(seconds, next, through);
    }
    bool init(float seconds, Scene* next, Rgb through);

    float getDuration() const { return duration; }
    Scene* getScene() const { return scene; }

    void onCleanup() override;

private:
    Retained<Scene> scene;
    float duration = 0;
};

}  // namespace engine
