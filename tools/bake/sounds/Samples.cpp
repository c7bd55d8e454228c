/*
 * Works on finished channels: mixing, scaling, measuring, and adding a room or taking rumble away.
 * The room is a set of echoes side by side, summed and then sent through diffusers one after
 * another. Lengths in seconds become sample counts through toSampleCount(), which rounds to the
 * nearest sample. Mixing and the room can lengthen a channel; the other steps keep its length.
 */
#include "bake/sounds/Samples.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {
namespace {

// Seconds. The echoes' lengths share no factor, so that they do not ring together.
constexpr double kEchoes[] = {0.0293, 0.0347, 0.0397, 0.0431, 0.0503, 0.0571};
constexpr double kDiffusers[] = {0.0089, 0.0053, 0.0019};
constexpr double kRoomSeconds = 1.3;  // To fall by 60 dB.
constexpr float kWallDamping = 0.35F;
constexpr double kRumbleHertz = 30;

// Returns the echoes without the sound itself, so the first `delay` samples are silent. The
// feedback is chosen so that the trips made in kRoomSeconds multiply to 0.001, which is -60 dB: an
// echo of 0.0293 s keeps about 0.86 a trip.
Samples echo(const Samples& sound, double seconds) {
    const std::size_t delay = toSampleCount(seconds);
    const auto feedback = static_cast<float>(std::pow(0.001, seconds / kRoomSeconds));
    Samples echoes(sound.size());
    float damped = 0;
    for (std::size_t i = delay; i < sound.size(); ++i) {
        // A low-pass inside the loop, so high frequencies lose more on each trip than low ones.
        damped += (1 - kWallDamping) * (sound[i - delay] + echoes[i - delay] * feedback - damped);
        echoes[i] = damped;
    }
    return echoes;
}

// An all-pass filter: it spreads a sound in time but leaves the balance of its frequencies alone.
// A single sample of 1 comes out as -0.6, then 0.64 and 0.384, one delay apart.
Samples diffuse(const Samples& sound, double seconds) {
    const std::size_t delay = toSampleCount(seconds);
    Samples smeared(sound.size());
    for (std::size_t i = 0; i < sound.size(); ++i) {
        smeared[i] = -0.6F * sound[i] + (i < delay ? 0 : sound[i - delay] + 0.6F * smeared[i - delay]);
    }
    return smeared;
}

}  // namespace

std::size_t toSampleCount(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

// A mix that is already long enough keeps its length, and a start past its end leaves silence
// between.
void mixInto(Samples& mix, const Samples& sound, std::size_t start, double gain) {
    mix.resize(std::max(mix.size(), start + sound.size()));
    for (std::size_t i = 0; i < sound.size(); ++i) mix[start + i] += static_cast<float>(sound[i] * gain);
}

void scale(Samples& sound, double gain) {
    for (float& sample : sound) sample = static_cast<float>(sample * gain);
}

double measurePeak(const Samples& sound) {
    float peak = 0;
    for (const float sample : sound) peak = std::max(peak, std::abs(sample));
    return peak;
}

// Keeps a running sum: the newest square enters as the one a window ago leaves. The sum is divided
// by the whole window even if the sound is shorter, so a steady 0.5 lasting half a window reads
// 0.35. The window must be at least one sample long.
double measureLoudness(const Samples& sound, double seconds) {
    const std::size_t window = toSampleCount(seconds);
    double energy = 0;
    double greatest = 0;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        energy += sound[i] * sound[i] - (i < window ? 0 : sound[i - window] * sound[i - window]);
        greatest = std::max(greatest, energy);
    }
    return std::sqrt(greatest / static_cast<double>(window));
}

// A share of 0 returns before the resize, so a dry sound gets no silent tail.
void addRoom(Samples& sound, double share, double size) {
    if (share == 0) return;
    // Must come before the echoes, which are no longer than their input and need this silence to
    // ring on into.
    sound.resize(sound.size() + toSampleCount(kRoomSeconds));
    Samples room;
    for (const double seconds : kEchoes) mixInto(room, echo(sound, seconds * size), 0, 0.25);
    for (const double seconds : kDiffusers) room = diffuse(room, seconds * size);
    mixInto(sound, room, 0, share);
}

// `rumble` follows the slow part of the sound through a one-pole low-pass, and taking it away
// leaves a high-pass. This removes a constant offset as well.
void removeRumble(Samples& sound) {
    constexpr double kFollow = 2 * std::numbers::pi * kRumbleHertz / kSampleRate;
    double rumble = 0;
    for (float& sample : sound) {
        rumble += kFollow * (sample - rumble);
        sample -= static_cast<float>(rumble);
    }
}

}  // namespace bake
