#include "engine/core/Random.h"

#include <cstdlib>
#include <optional>
#include <random>

namespace engine {
namespace {

std::optional<std::mt19937_64> seeded;

}  // namespace

std::uint32_t randomBits() {
    return seeded ? static_cast<std::uint32_t>((*seeded)() >> 32) : arc4random();
}

int randomBelow(int bound) {
    return bound > 0 ? static_cast<int>(randomBits() % static_cast<std::uint32_t>(bound)) : 0;
}

float randomUnit() {
    // Only as many bits as a float holds, or the largest values would round up to 1.
    return static_cast<float>(randomBits() >> 8) * 0x1p-24F;
}

void seedRandom(std::uint64_t seed) {
    seeded.emplace(seed);
}

}  // namespace engine
