/*
 * Fits the whole frame into the surface, then scales the design area to cover that fitted frame,
 * both about one centre.
 */
#include "engine/scene/View.h"

#include <algorithm>

namespace engine {

View::View(std::string name, Size frameSize)
    : name(std::move(name)), frameSize(frameSize), designSize(frameSize) {}

Rect View::getFrameOnSurface() const {
    const Size surface = getSurfaceSize();
    // The smaller ratio keeps both sides inside: a 1280x720 frame on a 1000x1000 surface shows as
    // 1000x562.5.
    const Size shown =
        frameSize * std::min(surface.width / frameSize.width, surface.height / frameSize.height);
    return {surface.centre() - shown.centre(), shown};
}

Transform View::getDesignToSurface() const {
    const Rect frame = getFrameOnSurface();
    const float scale = std::max(frame.size.width / designSize.width, frame.size.height / designSize.height);
    return {{scale, 0}, {0, scale}, frame.centre() - designSize.centre() * scale};
}

}  // namespace engine
