// The root of one screen's nodes.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    static Scene* create() { return engine::create<Scene>(); }
    bool init();
};

}  // namespace engine
