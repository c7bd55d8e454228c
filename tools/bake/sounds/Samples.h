// One channel of sound, from -1 to 1, and what is done to it once it has been synthesised.
#pragma once

#include <cstddef>
#include <vector>

namespace bake {

constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;

std::size_t toSampleCount(double seconds);

// Grows `mix` to hold the sound.
void mixInto(Samples& mix, const Samples& sound, std::size_t start, double gain);

void scale(Samples& sound, double gain);
double measurePeak(const Samples& sound);

// The root mean square over the loudest stretch of that length.
double measureLoudness(const Samples& sound, double seconds);

// Adds the echoes of a room, and their tail. Two sizes a little apart make a stereo room.
void addRoom(Samples& sound, double share, double size = 1);

// Removes what is too low to hear, which would only use up headroom.
void removeRumble(Samples& sound);

}  // namespace bake
