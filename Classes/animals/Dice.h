// The chances that the animals take. Every call draws a fresh random number.
#pragma once

#include "engine/core/Random.h"

inline bool roll(int percent) {
    return engine::randomBelow(100) < percent;
}

// Both ends included.
inline int rollBetween(int least, int most) {
    return least + engine::randomBelow(most - least + 1);
}

inline bool tossCoin() {
    return engine::randomBelow(2) == 0;
}

inline float rollWithin(float least, float most) {
    return least + (most - least) * engine::randomUnit();
}
