// The screen as the game sees it, and the one mapping between design points and window pixels.
#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace engine {

// The design area covers the frame, losing what overflows. The frame is fitted into the host's
// window with bars until the game has taken the window's new size as its frame.
class View {
public:
    View(std::string name, Size frameSize);

    const std::string& getName() const { return name; }

    // Pixels.
    Size getFrameSize() const { return frameSize; }
    void setFrameSize(Size value) { frameSize = value; }

    // Points; the frame's size until it is set.
    Size getDesignSize() const { return designSize; }
    void setDesignSize(Size value) { designSize = value; }

    // The host's window in pixels; the frame's size unless the host says otherwise.
    Size getSurfaceSize() const { return surfaceSize == Size() ? frameSize : surfaceSize; }
    void setSurfaceSize(Size value) { surfaceSize = value; }

    // Surface pixels count from the lower-left corner.
    Rect getFrameOnSurface() const;
    Transform getDesignToSurface() const;

private:
    std::string name;
    Size frameSize;
    Size designSize;
    Size surfaceSize;
};

}  // namespace engine
