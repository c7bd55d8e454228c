// Has the graphics driver make, ahead of need, the code that it makes the first time it meets a way of
// drawing: a program with a kind of texture, with or without mipmaps and blending, and a kind of target. A
// software driver spends milliseconds on each, which would otherwise fall in the first frame of a scene. The
// host has it take a few steps a frame, in the time that the frame leaves, and it leaves no trace: its draws
// are scissored to nothing, and it puts back every piece of GL state it changes.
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

    // Steps until the budget is spent, at least one; none for a budget of nothing, as a frame that is
    // already late makes the driver's code for its own scene. The last step deletes what the warm-up made.
    void takeSteps(std::chrono::microseconds budget);
    bool getIsDone() const { return next == steps.size(); }

    // The context has gone, and the warm-up's objects with it.
    void forget();

    // Deletes the warm-up's objects, in a context that is still current.
    void release();

private:
    enum class Target { surface, texture };
    struct Step {
        int picture = -1;  // Of the pictures that the driver tells apart, or none for the plain program.
        bool isOpaque = false;
        Target target = Target::surface;
    };

    void planSurface();
    void planTexture();
    void makeObjects();
    void draw(const Step& step) const;

    unsigned texturedProgram = 0;
    unsigned plainProgram = 0;
    bool canMipmap = false;
    std::vector<Step> steps;
    std::size_t next = 0;
    std::vector<unsigned> pictures;  // GL's names, while the warm-up goes on.
    unsigned targetTexture = 0;
    unsigned framebuffer = 0;
};

}  // namespace engine
