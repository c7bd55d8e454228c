/*
 * Keeps one texture for each file name and holds a reference to it, so that it outlives its users
 * until it is removed.
 */
#include "engine/render/TextureCache.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace engine {

Texture* TextureCache::load(std::string_view file) {
    // The key is the name as given, not the path found.
    if (const auto cached = textures.find(file); cached != textures.end()) return cached->second;

    const std::string path = files().find(file);
    const auto handle = path.empty() ? std::nullopt : renderer().loadTexture(path);
    if (!handle) {
        // A failure is not remembered: the next load looks for the file again, but does not log it
        // again.
        logErrorOnce(fmt::format("{} picture: {}", path.empty() ? "Missing" : "Damaged", file));
        return nullptr;
    }
    return textures.emplace(file, make<Texture>(*handle, std::string(file))).first->second;
}

void TextureCache::remove(std::string_view file) {
    if (const auto cached = textures.find(file); cached != textures.end()) textures.erase(cached);
}

void TextureCache::removeUnused() {
    // A count of 1 is the cache's own reference.
    std::erase_if(textures, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

TextureCache& textureCache() {
    static auto* global = new TextureCache;
    return *global;
}

}  // namespace engine
