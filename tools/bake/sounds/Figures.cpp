/*
 * Reduces the channels of a sound to one set of figures. Loudness is measured over the channels
 * together, while peak, offset and seam keep the worst channel's value. Peak and offset stay
 * amplitudes until the last channel is in, then become decibels, where silence reads as minus
 * infinity.
 */
#include "bake/sounds/Figures.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace bake {
namespace {

constexpr double kSeamSideSeconds = 0.02;  // Long enough to hold several periods of the lowest bass note.

double toDecibels(double amplitude) {
    return amplitude > 0 ? 20 * std::log10(amplitude) : -std::numeric_limits<double>::infinity();
}

double measureOffset(const Samples& channel) {
    double sum = 0;
    for (const float sample : channel) sum += sample;
    return channel.empty() ? 0 : std::abs(sum / static_cast<double>(channel.size()));
}

double measureSeam(const Samples& loop) {
    const std::size_t size = loop.size();
    const std::size_t side = std::min(toSampleCount(kSeamSideSeconds), size / 2);
    const auto at = [&](std::size_t i) -> double { return loop[i % size]; };
    double steps = 0;
    for (std::size_t i = size - 1 - side; i < size - 1 + side; ++i) {
        if (i == size - 1) continue;
        steps += std::pow(at(i + 1) - at(i), 2);
    }
    const double typicalStep = std::sqrt(steps / static_cast<double>(2 * side - 1));
    const double jump = std::abs(at(0) - at(size - 1));
    // Comes before the division so that a silent loop, with no jump and no steps, reads 0 and not
    // infinity.
    if (jump == 0) return 0;
    return typicalStep > 0 ? jump / typicalStep : std::numeric_limits<double>::infinity();
}

}  // namespace

Figures measureFigures(Channels channels, bool isLoop) {
    Figures figures{.loudness = measureIntegratedLoudness(channels)};
    double peak = 0;
    double offset = 0;
    for (const Samples* channel : channels) {
        peak = std::max(peak, measurePeak(*channel));
        offset = std::max(offset, measureOffset(*channel));
        // Leaves the seam unset for a sound that does not loop, and Levels::judge then skips that
        // check.
        if (isLoop && channel->size() > 2)
            figures.seam = std::max(figures.seam.value_or(0), measureSeam(*channel));
    }
    figures.peak = toDecibels(peak);
    figures.offset = toDecibels(offset);
    return figures;
}

}  // namespace bake
