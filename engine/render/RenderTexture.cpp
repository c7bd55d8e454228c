/*
 * Creates a texture, makes it the renderer's target and draws the node through a canvas of its
 * own, whose destructor sends the last batch on return.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/render/Canvas.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace engine {

Texture* renderToTexture(Size size, Rgba clearColour, Node* node, std::string name) {
    const float scale = director().getContentScale();
    const auto toPixels = [&](float side) {
        // A side never rounds to nothing: 0.2 points at a scale of 2 is 0.4 pixels, and becomes 1.
        return std::max(static_cast<int>(std::lround(side * scale)), 1);
    };
    Texture* texture = Texture::create(
        renderer().createTexture(toPixels(size.width), toPixels(size.height), {}), std::move(name));

    // Has to precede the canvas, which sets its clip on the present target. The texture remains
    // the target afterwards, until the next beginTarget.
    renderer().beginTarget(texture->getId(), texture->getPixelSize(), clearColour);
    Canvas canvas({{scale, 0}, {0, scale}, {}}, {{}, texture->getPixelSize()});
    if (node) node->visit(canvas, {}, 1);
    return texture;
}

}  // namespace engine
