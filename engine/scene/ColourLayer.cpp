/*
 * Stores no fill of its own: init splits it into the node's colour and opacity, and draw fills the
 * content box at the opacity handed in.
 */
#include "engine/scene/ColourLayer.h"

#include "engine/render/Canvas.h"

namespace engine {

ColourLayer* ColourLayer::create(Rgba fill, Size size) {
    ColourLayer* layer = create(fill);
    layer->setContentSize(size);
    return layer;
}

bool ColourLayer::init(Rgba fill) {
    setColour(fill.rgb());
    setOpacity(fill.a);
    return Layer::init();
}

void ColourLayer::draw(Canvas& canvas, const Transform& nodeToWorld, float shownOpacity) {
    canvas.fillRect({{}, getContentSize()}, nodeToWorld, getColour(), shownOpacity);
}

}  // namespace engine
