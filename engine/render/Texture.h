// A picture in the renderer's memory. Textures are always drawn with smooth filtering.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/render/Renderer.h"

namespace engine {

class Texture : public Object {
public:
    static Texture* create(TextureHandle owned, std::string file = {}) {
        return engine::create<Texture>(owned, std::move(file));
    }
    Texture(TextureHandle owned, std::string file);
    ~Texture() override;

    TextureId getId() const { return handle.id; }

    // The name of the picture that it shows; empty when it shows none.
    const std::string& getName() const { return name; }

    Size getPixelSize() const {
        return {static_cast<float>(handle.width), static_cast<float>(handle.height)};
    }

    // Points, at the content scale of the moment when it was made.
    Size getSize() const { return getPixelSize() / scale; }
    float getPixelsPerPoint() const { return scale; }

    // Mipmaps cost time and memory, so only a texture that is drawn very small gets them.
    void prepareToShrink();

private:
    TextureHandle handle;
    std::string name;
    float scale;
    bool hasMipmaps = false;
};

}  // namespace engine
