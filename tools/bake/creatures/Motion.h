// One label as its animator wrote it: keyed channels, with steps and waves laid over them.
#pragma once

#include <cstddef>
#include <vector>

namespace bake {

enum class Ease { smooth, linear, in, out, inOut, back, hold };

struct Key {
    double frame = 1;
    double value = 0;
    Ease ease = Ease::smooth;  // Of the way here from the key before.
};

struct FrameSpan {
    double first = 1;
    double last = 1;

    // 0 up to the first frame, 1 from the last.
    double getProgress(double frame) const;
};

struct Step {
    std::size_t limb = 0;
    FrameSpan span;
    double by = 0;
    double lift = 0;
    double roll = 0;
};

// A foot's share in a looping gait.
struct Stride {
    std::size_t limb = 0;
    double phase = 0;   // Where in the cycle it lands, 0 to 1.
    double stance = 0;  // The share of the cycle that it stays down.
    double lift = 0;
    double roll = 0;
};

struct Wave {
    std::size_t channel = 0;
    FrameSpan span;
    double size = 0;
    double cycles = 1;
    double phase = 0;
};

struct Motion {
    int frameCount = 0;
    bool isLoop = false;
    std::vector<std::vector<Key>> tracks;  // By channel; each in frame order, from frame 1 to the end frame.
    double travel = 0;
    FrameSpan travelSpan;
    double travelPower = 1;  // Above 1, the travel gathers speed.
    std::vector<Step> steps;
    std::vector<Stride> strides;
    std::vector<Wave> waves;

    // A loop ends on the frame after its last, which is its first again.
    double getEndFrame() const { return frameCount + (isLoop ? 1 : 0); }
    double getTravel(double frame) const;

    // The moment `delay` frames earlier. Unless the motion loops, the delay dwindles towards both ends, so
    // that whatever trails still starts and ends on the pose.
    double getEarlier(double frame, double delay) const;
};

struct Skeleton;

// The value of every channel at a moment, which may lie between frames.
std::vector<double> sample(const Motion& motion, const Skeleton& skeleton, double frame);

}  // namespace bake
