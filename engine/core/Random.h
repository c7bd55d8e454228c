// The one source of randomness, so that a seed replays a whole round.
#pragma once

#include <cstdint>

namespace engine {

// 32 random bits: from arc4random, or from a repeatable sequence once seeded.
std::uint32_t randomBits();

// A number from 0 to bound - 1; 0 when the bound is not positive.
int randomBelow(int bound);

// A number from 0 up to, but never, 1.
float randomUnit();

void seedRandom(std::uint64_t seed);

}  // namespace engine
