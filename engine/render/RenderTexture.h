// Draws nodes into a texture of their own, at once.
#pragma once

#include "engine/render/Texture.h"

namespace engine {

class Node;

// A new texture of that size in points, cleared to the colour as it stands (not premultiplied), with
// the node, if any, drawn over it. The rows are stored bottom first, so a sprite shows the result
// upside down. Not for use while a frame is being drawn.
Texture* renderToTexture(Size size, Rgba clearColour, Node* node = nullptr, std::string name = {});

}  // namespace engine
