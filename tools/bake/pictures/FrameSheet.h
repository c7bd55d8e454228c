// Packs animation frames, trimmed, into one image with a property list that says where each lies.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/pictures/Image.h"

namespace bake {

class FrameSheet {
public:
    struct Packed {
        Image image;
        std::string plist;
    };

    // Frames that look the same share their place.
    void add(std::string name, const Image& image);

    // Empty when the frames do not fit a square of `maxSide` pixels.
    std::optional<Packed> pack(const std::string& imageName, int maxSide) const;

private:
    struct Frame {
        std::string name;
        PixelRect visibleArea;
        int sourceWidth = 0;
        int sourceHeight = 0;
        size_t tile = 0;
    };

    std::vector<Frame> frames;
    std::vector<Image> tiles;
};

}  // namespace bake
