// How a batch's vertices, blending and textures are handed to GL. The renderer and its warm-up both go
// through here, so that the code the driver makes for one serves the other.
#pragma once

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/gl/Bitmap.h"

namespace engine {

// Where both programs take the parts of a vertex.
enum VertexAttribute : unsigned { kPosition, kTexel, kColour };

// No blending for an opaque batch, as a screen-sized ground is much cheaper without, above all in software.
// Every other batch blends as premultiplied colours do: the programs apply a straight colour's alpha
// themselves, so that the driver makes its code for one blending rather than two.
void applyBlending(bool isOpaque);

// The batch's vertices, from the first on, laid out as Vertex.
void pointAttributesAt(const Vertex& first);

// A new texture, bound, sampled linearly and clamped at its edges. No pixels give an undefined picture. One
// that will have mipmaps is sampled through them from the first, and so incomplete until they come: a
// driver then makes room for all its levels at once, rather than moving it as they come, which for a
// picture of some millions of pixels takes longer than a frame.
unsigned uploadTexture(int width, int height, const Rgba* pixels, bool willHaveMipmaps = false);

// The mipmaps of the bound texture, whose first level holds the picture: made by the processor rather than
// by the driver, which in software would make new code for each kind of texture and take milliseconds for
// each. It is sampled from then on through the nearest of them.
void uploadMipmaps(const Bitmap& picture);
// The same, made already: the levels below the first, the largest first.
void uploadMipmaps(const std::vector<Bitmap>& levels);

}  // namespace engine
