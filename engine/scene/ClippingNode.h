// Shows its descendants only inside an upright rectangle of its own space.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class ClippingNode : public Node {
public:
    static ClippingNode* create(Rect shown) { return engine::create<ClippingNode>(shown); }
    bool init(Rect shown);

    void visit(Canvas& canvas, const Transform& parentToWorld, float inheritedOpacity) override;

private:
    Rect opening;
};

}  // namespace engine
