/*
 * Pushes the opening, taken into world space, as a clip around the whole of Node::visit, and pops
 * it afterwards so that siblings go unclipped.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/render/Canvas.h"

namespace engine {

bool ClippingNode::init(Rect shown) {
    opening = shown;
    return true;
}

void ClippingNode::visit(Canvas& canvas, const Transform& parentToWorld, float inheritedOpacity) {
    canvas.pushClip((parentToWorld * getTransformToParent()).apply(opening));
    Node::visit(canvas, parentToWorld, inheritedOpacity);
    canvas.popClip();
}

}  // namespace engine
