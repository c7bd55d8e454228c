// Pictures decoded on the thread that reads ahead, before the drawing thread asks for their textures. Each
// is taken once, by the first load of its path.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "engine/render/gl/Bitmap.h"

namespace engine {

class DecodedAhead {
public:
    // Decodes it now, on the calling thread, which may be any. A picture of the same path that has not
    // been taken yet is replaced.
    void decode(const std::string& path);
    // None when the picture was not decoded ahead; else what its decoding gave, none for a file that
    // failed, which is not kept any longer.
    std::optional<std::optional<Bitmap>> take(const std::string& path);

private:
    std::mutex mutex;
    std::map<std::string, std::optional<Bitmap>> decoded;  // Guarded by the mutex.
};

}  // namespace engine
