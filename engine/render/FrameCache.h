// The frames of the loaded .plist sheets, by name.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/render/SpriteFrame.h"

namespace engine {

class FrameCache {
public:
    // A sheet that is missing or damaged is logged and adds nothing.
    void addSheet(std::string_view file);
    void removeSheet(std::string_view file);

    // Null for an unknown name, which is logged once.
    SpriteFrame* find(std::string_view name) const;
    bool contains(std::string_view name) const { return frames.contains(name); }

private:
    struct Entry {
        Retained<SpriteFrame> frame;
        std::string sheet;
    };

    std::map<std::string, Entry, std::less<>> frames;
};

FrameCache& frameCache();

}  // namespace engine
