// Loads each picture file once.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace engine {

class TextureCache {
public:
    // Null for a missing or damaged file, which is logged once.
    Texture* load(std::string_view file);

    bool getIsLoaded(std::string_view file) const { return textures.contains(file); }
    void remove(std::string_view file);

    // Drops the textures that nothing else holds.
    void removeUnused();

private:
    std::map<std::string, Retained<Texture>, std::less<>> textures;
};

TextureCache& textureCache();

}  // namespace engine
