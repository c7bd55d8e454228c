#include "bake/sounds/Loudness.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace bake {
namespace {

constexpr double kBlockSeconds = 0.4;
constexpr int kStepsPerBlock = 4;      // Blocks overlap by three quarters.
constexpr double kAbsoluteGate = -70;  // LUFS.
constexpr double kRelativeGate = -10;  // Decibels under the loudness of the blocks above the absolute gate.
constexpr double kWeightingOffset = -0.691;  // Makes a 1 kHz tone read its own level.

// A second-order section, run in its direct form.
class Biquad {
public:
    Biquad(double b0, double b1, double b2, double a1, double a2) : b{b0, b1, b2}, a{a1, a2} {}

    double feed(double input) {
        const double output = b[0] * input + b[1] * in[0] + b[2] * in[1] - a[0] * out[0] - a[1] * out[1];
        in[1] = in[0];
        in[0] = input;
        out[1] = out[0];
        out[0] = output;
        return output;
    }

private:
    double b[3];
    double a[2];
    double in[2] = {};
    double out[2] = {};
};

// The standard gives the weighting's coefficients at 48 kHz. These are the analogue filters that
// they come from, taken to this sample rate by the bilinear transform.
Biquad headShelf() {
    constexpr double kHertz = 1681.974450955533;
    constexpr double kGainDecibels = 3.999843853973347;
    constexpr double kQuality = 0.7071752369554196;
    const double k = std::tan(std::numbers::pi * kHertz / kSampleRate);
    const double high = std::pow(10, kGainDecibels / 20);
    const double band = std::pow(high, 0.4996667741545416);
    const double norm = 1 + k / kQuality + k * k;
    return {(high + band * k / kQuality + k * k) / norm, 2 * (k * k - high) / norm,
            (high - band * k / kQuality + k * k) / norm, 2 * (k * k - 1) / norm,
            (1 - k / kQuality + k * k) / norm};
}

Biquad lowCut() {
    constexpr double kHertz = 38.13547087602444;
    constexpr double kQuality = 0.5003270373238773;
    const double k = std::tan(std::numbers::pi * kHertz / kSampleRate);
    const double norm = 1 + k / kQuality + k * k;
    return {1, -2, 1, 2 * (k * k - 1) / norm, (1 - k / kQuality + k * k) / norm};
}

// The weighted energy of every tenth of a second, summed over the channels.
std::vector<double> weighStepEnergies(Channels channels, std::size_t stepLength) {
    std::vector<double> energies;
    for (const Samples* channel : channels) {
        const std::size_t steps = std::max((channel->size() + stepLength - 1) / stepLength,
                                           static_cast<std::size_t>(kStepsPerBlock));
        energies.resize(std::max(energies.size(), steps));
        Biquad shelf = headShelf();
        Biquad cut = lowCut();
        for (std::size_t i = 0; i < channel->size(); ++i) {
            const double weighted = cut.feed(shelf.feed((*channel)[i]));
            energies[i / stepLength] += weighted * weighted;
        }
    }
    return energies;
}

double toLoudness(double meanSquare) {
    return kWeightingOffset + 10 * std::log10(meanSquare);
}

// The loudness of the blocks above the gate, as one.
double gatedLoudness(const std::vector<double>& blocks, double gate) {
    double sum = 0;
    std::size_t count = 0;
    for (const double block : blocks) {
        if (toLoudness(block) <= gate) continue;
        sum += block;
        ++count;
    }
    return count == 0 ? -std::numeric_limits<double>::infinity()
                      : toLoudness(sum / static_cast<double>(count));
}

}  // namespace

double measureIntegratedLoudness(Channels channels) {
    const std::size_t blockLength = toSampleCount(kBlockSeconds);
    const std::size_t stepLength = blockLength / kStepsPerBlock;
    const std::vector<double> steps = weighStepEnergies(channels, stepLength);

    // Only whole blocks count; the last step may be a part of one, so it counts only in a short sound.
    const std::size_t longest = std::ranges::max(channels, {}, &Samples::size)->size();
    const std::size_t wholeSteps = std::max(longest / stepLength, static_cast<std::size_t>(kStepsPerBlock));
    std::vector<double> blocks;
    for (std::size_t first = 0; first + kStepsPerBlock <= wholeSteps; ++first) {
        double energy = 0;
        for (int step = 0; step < kStepsPerBlock; ++step) energy += steps[first + step];
        blocks.push_back(energy / static_cast<double>(blockLength));
    }
    const double ungated = gatedLoudness(blocks, kAbsoluteGate);
    return gatedLoudness(blocks, std::max(kAbsoluteGate, ungated + kRelativeGate));
}

}  // namespace bake
