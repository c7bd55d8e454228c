#include "bake/creatures/Motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bake/creatures/Skeleton.h"

namespace bake {
namespace {

constexpr double kPi = std::numbers::pi;

double smoothStep(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

double wrap(double share) {
    return share - std::floor(share);
}

double shape(Ease ease, double t) {
    constexpr double kOvershoot = 1.7;
    switch (ease) {
        case Ease::in: return t * t;
        case Ease::out: return t * (2 - t);
        case Ease::inOut: return smoothStep(t);
        case Ease::back: return 1 + (t - 1) * (t - 1) * ((kOvershoot + 1) * (t - 1) + kOvershoot);
        case Ease::hold: return std::floor(t);
        default: return t;
    }
}

// The curve's slope at a key: level at a peak or a rest, so that it never overshoots.
double getSlope(const std::vector<Key>& track, std::size_t index, bool isLoop) {
    const std::size_t last = track.size() - 1;
    if (!isLoop && (index == 0 || index == last)) return 0;
    const auto slopeInto = [&](std::size_t i) {
        return (track[i].value - track[i - 1].value) / (track[i].frame - track[i - 1].frame);
    };
    const double before = slopeInto(index == 0 ? last : index);
    const double after = slopeInto(index == last ? 1 : index + 1);
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

double sampleTrack(const std::vector<Key>& track, double frame, bool isLoop) {
    std::size_t index = 1;
    while (index + 1 < track.size() && track[index].frame < frame) ++index;
    const Key& from = track[index - 1];
    const Key& to = track[index];
    const double t = FrameSpan{from.frame, to.frame}.getProgress(frame);
    if (to.ease != Ease::smooth) return std::lerp(from.value, to.value, shape(to.ease, t));

    const double bow = getSlope(track, index - 1, isLoop) * (1 - t) - getSlope(track, index, isLoop) * t;
    return std::lerp(from.value, to.value, smoothStep(t)) + bow * t * (1 - t) * (to.frame - from.frame);
}

double sampleWave(const Wave& wave, const Motion& motion, double frame) {
    constexpr double kFadeShare = 0.2;
    const double t = wave.span.getProgress(frame);
    const bool fillsLoop = motion.isLoop && wave.span.first <= 1 && wave.span.last >= motion.getEndFrame();
    const double strength = fillsLoop ? 1 : smoothStep(std::min(t, 1 - t) / kFadeShare);
    return wave.size * strength * std::sin(2 * kPi * (wave.cycles * t + wave.phase));
}

void liftFoot(std::vector<double>& values, const Skeleton& skeleton, const auto& step, double t) {
    values[skeleton.getLimbChannel(step.limb, Axis::y)] += step.lift * std::sin(kPi * t);
    // The foot trails most just after it leaves the ground, and lands flat.
    values[skeleton.getLimbChannel(step.limb, Axis::r)] += step.roll * std::sin(kPi * t * (2 - t));
}

void addSteps(std::vector<double>& values, const Motion& motion, const Skeleton& skeleton, double frame) {
    std::vector<bool> isPlanted(skeleton.limbs.size());
    for (const Step& step : motion.steps) {
        double& x = values[skeleton.getLimbChannel(step.limb, Axis::x)];
        if (!isPlanted[step.limb]) x -= motion.getTravel(frame);
        isPlanted[step.limb] = true;
        const double t = step.span.getProgress(frame);
        x += step.by * smoothStep(t);
        liftFoot(values, skeleton, step, t);
    }
}

void addStrides(std::vector<double>& values, const Motion& motion, const Skeleton& skeleton, double frame) {
    for (const Stride& stride : motion.strides) {
        const double cycle = wrap((frame - 1) / motion.frameCount - stride.phase);
        const double swing = FrameSpan{stride.stance, 1}.getProgress(cycle);
        values[skeleton.getLimbChannel(stride.limb, Axis::x)] +=
            motion.travel * (stride.stance / 2 - cycle + smoothStep(swing));
        liftFoot(values, skeleton, stride, swing);
    }
}

}  // namespace

double FrameSpan::getProgress(double frame) const {
    return std::clamp((frame - first) / (last - first), 0.0, 1.0);
}

double Motion::getTravel(double frame) const {
    return travel * std::pow(travelSpan.getProgress(frame), travelPower);
}

double Motion::getEarlier(double frame, double delay) const {
    if (isLoop) return 1 + frameCount * wrap((frame - 1 - delay) / frameCount);
    const double reach = std::min(delay, frameCount / 4.0);
    if (reach <= 0) return frame;
    return frame - reach * smoothStep(std::min(frame - 1, frameCount - frame) / (2 * reach));
}

std::vector<double> sample(const Motion& motion, const Skeleton& skeleton, double frame) {
    std::vector<double> values;
    values.reserve(motion.tracks.size());
    for (const auto& track : motion.tracks) values.push_back(sampleTrack(track, frame, motion.isLoop));
    for (const Wave& wave : motion.waves) values[wave.channel] += sampleWave(wave, motion, frame);
    addSteps(values, motion, skeleton, frame);
    addStrides(values, motion, skeleton, frame);
    return values;
}

}  // namespace bake
