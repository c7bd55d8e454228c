// How a batch's vertices, blending and textures are handed to GL. The renderer and its warm-up both go
// through here, so that the code the driver makes for one serves the other.
#pragma once

#include "engine/render/Renderer.h"

namespace engine {

// Where both programs take the parts of a vertex.
enum VertexAttribute : unsigned { kPosition, kTexel, kColour };

// No blending for an opaque batch, as a screen-sized ground is much cheaper without, above all in software.
// Every other batch blends as premultiplied colours do: the programs apply a straight colour's alpha
// themselves, so that the driver makes its code for one blending rather than two.
void applyBlending(bool isOpaque);

// The batch's vertices, from the first on, laid out as Vertex.
void pointAttributesAt(const Vertex& first);

// A new texture, bound, sampled linearly and clamped at its edges. No pixels give an undefined picture.
unsigned uploadTexture(int width, int height, const Rgba* pixels);

// For the bound texture, sampled from then on through the nearest of them.
void buildMipmaps();

}  // namespace engine
