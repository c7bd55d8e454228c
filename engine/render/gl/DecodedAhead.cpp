/*
 * Hands decoded pictures from one thread to another through a map under a mutex.
 */
#include "engine/render/gl/DecodedAhead.h"

#include <utility>

namespace engine {

void DecodedAhead::decode(const std::string& path) {
    // Decoded before locking, so that take never waits for a file.
    std::optional<Bitmap> bitmap = Bitmap::load(path);
    const std::scoped_lock lock(mutex);
    decoded.insert_or_assign(path, std::move(bitmap));
}

std::optional<std::optional<Bitmap>> DecodedAhead::take(const std::string& path) {
    const std::scoped_lock lock(mutex);
    if (auto taken = decoded.extract(path)) return std::move(taken.mapped());
    return std::nullopt;
}

}  // namespace engine
