/*
 * Builds sounds by mixing the layers of a recipe, where a layer is either a wave or another recipe
 * from the kit. For a wave, synthesise has a Voice compute the samples one by one: oscillator
 * times growl, through the filters, times the envelope. For a recipe it calls itself with tune and
 * stretch multiplied in. Layers and mixes are brought to a peak of 1 on the way, and
 * synthesiseEffect sets the final loudness.
 */
#include "bake/sounds/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace bake {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// Stays below half the sample rate, where the tangent in Resonator::tune would run to infinity.
constexpr double kHighestHertz = 0.4 * kSampleRate;
constexpr double kReleaseSeconds = 0.05;
constexpr std::size_t kControlSamples = 16;  // Pitch and filters move once in this many.

constexpr double kEffectLoudness = 0.17;
constexpr double kLoudnessSeconds = 0.08;
constexpr double kEffectPeak = 0.7;  // Leaves room for music and a second effect.
constexpr float kInaudible = 0.001F;
constexpr double kEndFadeSeconds = 0.005;

class Noise {
public:
    explicit Noise(unsigned seed) : generator(seed * 2654435761U) {}

    // Scaled by hand to -1 to 1: the standard fixes the generator's numbers, but not what its
    // distributions make of them.
    double next() { return 2.0 * static_cast<double>(generator()) / std::mt19937::max() - 1; }

private:
    std::mt19937 generator;
};

// A state-variable filter, which stays stable while its frequency moves.
class Resonator {
public:
    void tune(double hertz, double sharpness) {
        gain = std::tan(std::numbers::pi * std::min(hertz, kHighestHertz) / kSampleRate);
        damping = 1 / sharpness;
    }

    // The order matters: low needs the new band, and the states for the next sample need both. For
    // a steady input of 1, band settles at 0 and low at 1.
    void feed(double input) {
        band = (bandState + gain * (input - lowState)) / (1 + gain * (gain + damping));
        low = lowState + gain * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
    }

    double band = 0;
    double low = 0;

private:
    double gain = 0;
    double damping = 1;
    double bandState = 0;
    double lowState = 0;
};

// Rounds the corners between the contour's values; `progress` is at least 0 and below 1.
double follow(const Contour& contour, double progress, double fallback) {
    if (contour.size() < 2) return contour.empty() ? fallback : contour.front();
    const double place = progress * static_cast<double>(contour.size() - 1);
    // For the contour 1, 2, 4 at progress 0.625, place is 1.25, index 1 and t 0.25; the blend of
    // about 0.2 gives 2.4. At progress 1, index + 1 would lie past the end.
    const auto index = static_cast<std::size_t>(place);
    const double t = place - static_cast<double>(index);
    return std::lerp(contour[index], contour[index + 1], (t + t * t * (3 - 2 * t)) / 2);
}

// A saw whose jump is spread over two samples, which keeps false tones out of it.
double softSaw(double phase, double step) {
    const double sinceJump = phase / step;
    const double untilJump = (1 - phase) / step;
    // With a step of 0.1, phase 0.95 gives 0.65 and phase 0.05 gives -0.65, so the wave passes
    // through 0 at the jump.
    if (sinceJump < 1) return 2 * phase - 1 + (1 - sinceJump) * (1 - sinceJump);
    if (untilJump < 1) return 2 * phase - 1 - (1 - untilJump) * (1 - untilJump);
    return 2 * phase - 1;
}

// One layer as it sounds.
class Voice {
public:
    // The layer is held by reference and must outlive the voice. A layer's own length is
    // stretched, but the held time is not.
    Voice(const Layer& layer, const Playing& playing)
        : layer(layer),
          tune(playing.tune),
          length(layer.length > 0 ? layer.length * playing.stretch : playing.held + kReleaseSeconds),
          noise(playing.seed),
          bands(layer.bands.size()) {}

    Samples render() {
        Samples sound(toSampleCount(length));
        for (std::size_t i = 0; i < sound.size(); ++i) {
            seconds = static_cast<double>(i) / kSampleRate;
            progress = seconds / length;
            // Runs at sample 0 too, so pitch and filters are set before the first value is made.
            // It reads seconds and progress, which must be up to date.
            if (i % kControlSamples == 0) steer();
            sound[i] = static_cast<float>(filter(oscillate() * flutter()) * envelope());
        }
        return sound;
    }

private:
    void steer() {
        const double vibrato = 1 + layer.vibrato.depth * std::sin(kTurn * layer.vibrato.rate * seconds);
        pitch = follow(layer.pitch, progress, 1) * tune * vibrato;
        for (std::size_t i = 0; i < bands.size(); ++i) {
            bands[i].tune(follow(layer.bands[i], progress, 1) * tune, layer.sharpness);
        }
        if (!layer.below.empty()) muffler.tune(follow(layer.below, progress, 1) * tune, 0.7);
    }

    double oscillate() {
        if (layer.wave == Wave::noise) return noise.next();
        const double step = pitch / kSampleRate;
        // Summed up, so that a moving pitch bends the wave without a jump. It is not wrapped at 1,
        // where an overtone with a broken ratio would jump.
        turns += step;
        double value =
            layer.wave == Wave::saw ? softSaw(turns - std::floor(turns), step) : std::sin(kTurn * turns);
        for (std::size_t i = 0; i < layer.overtones.size(); i += 2) {
            const double ratio = layer.overtones[i];
            if (ratio * pitch > kHighestHertz) continue;
            // Higher overtones die sooner: with a decay of 5, a ratio of 3 is down to exp(-4),
            // about 0.02, at the end.
            const double damping = std::exp(-0.4 * layer.decay * (ratio - 1) * progress);
            value += layer.overtones[i + 1] * damping * std::sin(kTurn * turns * ratio);
        }
        if (layer.drive > 0) value = std::tanh(value * layer.drive);
        return layer.breath > 0 ? value + layer.breath * noise.next() : value;
    }

    // Each beat of a growl has a length and a depth of its own.
    double flutter() {
        if (layer.growl.depth == 0) return 1;
        growlPhase += layer.growl.rate * growlPace / kSampleRate;
        if (growlPhase >= 1) {
            // Keeping the remainder holds the beat in time. The new depth is drawn where the
            // cosine is close to 1, so the change makes no audible step.
            growlPhase -= 1;
            growlPace = 1 + 0.35 * noise.next();
            growlShare = 0.8 + 0.2 * noise.next();
        }
        return 1 - layer.growl.depth * growlShare * (1 - std::cos(kTurn * growlPhase)) / 2;
    }

    double filter(double value) {
        double resonance = 0;
        for (Resonator& band : bands) {
            band.feed(value);
            resonance += band.band;
        }
        if (!bands.empty()) value = resonance;
        if (layer.below.empty()) return value;
        muffler.feed(value);
        return muffler.low;
    }

    double envelope() const {
        // A short sound gives a third of its length to the release: 0.09 seconds leave 0.03.
        const double release = std::min(kReleaseSeconds, length / 3);
        return std::min(seconds / layer.attack, 1.0) * std::min((length - seconds) / release, 1.0) *
               std::exp(-layer.decay * progress) * follow(layer.shape, progress, 1);
    }

    const Layer& layer;
    double tune;
    double length;
    Noise noise;
    std::vector<Resonator> bands;
    Resonator muffler;

    double seconds = 0;
    double progress = 0;
    double pitch = 0;
    double turns = 0;
    double growlPhase = 0;
    double growlPace = 1;
    double growlShare = 1;
};

Samples normalised(Samples sound) {
    // Silence has no peak to divide by and is returned as it is.
    if (const double peak = measurePeak(sound); peak > 0) scale(sound, 1 / peak);
    return sound;
}

void endInSilence(Samples& sound) {
    while (!sound.empty() && std::abs(sound.back()) < kInaudible) sound.pop_back();
    const std::size_t fade = std::min(toSampleCount(kEndFadeSeconds), sound.size());
    for (std::size_t i = 0; i < fade; ++i)
        sound[sound.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

}  // namespace

Samples synthesise(const Recipe& recipe, const Recipes& kit, const Playing& playing) {
    Samples mix;
    unsigned seed = playing.seed;
    for (const Layer& layer : recipe.layers) {
        for (int time = 0; time < layer.times; ++time) {
            // Moves on for repeats as well, so that they differ in their noise: a seed of 1 leads
            // to 38, then 1185.
            seed = seed * 31 + 7;
            const Playing inner{playing.tune * layer.tune, playing.stretch * layer.stretch, playing.held,
                                seed};
            const Samples sound = layer.play.empty() ? normalised(Voice(layer, inner).render())
                                                     : synthesise(kit.at(layer.play), kit, inner);
            // With `at` 0.1, `every` 0.25 and a playing stretch of 2, the third repeat starts at
            // 1.2 seconds. The layer's own stretch does not move it.
            mixInto(mix, sound, toSampleCount((layer.at + time * layer.every) * playing.stretch),
                    layer.level);
        }
    }
    return normalised(std::move(mix));
}

Samples synthesiseEffect(const Recipe& recipe, const Recipes& kit) {
    Samples sound = synthesise(recipe, kit);
    addRoom(sound, recipe.room);
    removeRumble(sound);
    // Silence would make the gain below a division by 0.
    if (measurePeak(sound) == 0) return {};
    const double gain =
        kEffectLoudness * std::pow(10, recipe.loudness / 20) / measureLoudness(sound, kLoudnessSeconds);
    // The limit on the peak wins over the loudness: with a recipe loudness of 0, a measured
    // loudness of 0.1 and a peak of 1, the gain of 1.7 is cut to 0.7.
    scale(sound, std::min(gain, kEffectPeak / measurePeak(sound)));
    // Comes after the scaling, because kInaudible is a level in the finished sound.
    endInSilence(sound);
    return sound;
}

}  // namespace bake
