// A window-sized node that is placed by its origin, and scaled and turned about its centre.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node {
public:
    static Layer* create() { return engine::create<Layer>(); }
    bool init();
};

}  // namespace engine
