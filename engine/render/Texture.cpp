/*
 * Owns the renderer's texture behind a handle and destroys it with the object.
 */
#include "engine/render/Texture.h"

#include "engine/scene/Director.h"

namespace engine {

Texture::Texture(TextureHandle owned, std::string file)
    : handle(owned), name(std::move(file)), scale(director().getContentScale()) {}

Texture::~Texture() {
    renderer().destroyTexture(handle.id);
}

void Texture::prepareToShrink() {
    // The exchange returns the flag's old value, so only the first call makes mipmaps.
    if (!std::exchange(hasMipmaps, true)) renderer().createMipmaps(handle.id);
}

}  // namespace engine
