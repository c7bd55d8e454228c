// Has the graphics driver make, ahead of need, the code that it makes the first time it meets a way
// of drawing: a program with a kind of texture, a blending and a kind of target, and the mipmaps of
// each kind of texture. A software driver spends tens of milliseconds on each, which would otherwise
// fall in the first frame of a scene. It goes a few steps at a time, between frames, and leaves no
// trace: its draws are scissored to nothing, and it puts back every piece of GL state it changes.
#pragma once

#include <chrono>
#include <cstddef>
#include <vector>

namespace engine {

class DriverWarmUp {
public:
    DriverWarmUp() = default;
    DriverWarmUp(const DriverWarmUp&) = delete;
    DriverWarmUp& operator=(const DriverWarmUp&) = delete;

    // Every way of drawing is to be met anew, with the programs of a context that is new. Each takes
    // the position, texel and colour of a vertex and the uniform targetSize; the first also a picture.
    void plan(unsigned texturedProgram, unsigned plainProgram, bool canMipmap);

    // At the start of each frame on the surface. The steps begin after the first frame that follows a
    // stall of the drawing thread, as the launch's loading or a scene being built, and leave out every
    // such frame: it makes the driver's code for its own scene. The frames before, as of a launch's first
    // scene, are cheap, and a step in each would make them late.
    void beginFrame();

    // Steps for a small share of a frame, at least one. The last one deletes what the warm-up made.
    void takeSteps();
    bool getIsDone() const { return next == steps.size(); }

    // The context has gone, and the warm-up's objects with it.
    void forget();

    // Deletes the warm-up's objects, in a context that is still current.
    void release();

private:
    enum class Target { surface, texture };
    enum class Blending { opaque, premultiplied, straight };
    struct Step {
        int picture = -1;  // Of the pictures that the driver tells apart, or none for the plain program.
        Blending blending = Blending::premultiplied;
        Target target = Target::surface;
        bool makesMipmaps = false;  // Of its picture, rather than drawing it.
    };

    void planTarget(Target target, bool canMipmap);
    void makeObjects();
    void take(const Step& step) const;
    void draw(const Step& step) const;

    unsigned texturedProgram = 0;
    unsigned plainProgram = 0;
    std::vector<Step> steps;
    std::size_t next = 0;
    bool hasBegun = false;
    std::chrono::steady_clock::time_point lastFrame;  // When the warm-up last left a frame.
    std::vector<unsigned> pictures;                   // GL's names, while the warm-up goes on.
    unsigned targetTexture = 0;
    unsigned framebuffer = 0;
};

}  // namespace engine
