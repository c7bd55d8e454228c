/*
 * Runs requested work inside a frame's offer and times it to judge later offers.
 */
#include "engine/core/SpareTimeWork.h"

#include <utility>

namespace engine {

SpareTimeWork::SpareTimeWork(std::function<void()> work, Duration firstGuess)
    : work(std::move(work)), took(firstGuess) {}

void SpareTimeWork::offer(Duration left) {
    if (!isAsked) return;
    // The 120th refusal in a row falls through and runs the work.
    if (left < took && ++refusals < kMostRefusals) return;
    isAsked = false;
    refusals = 0;
    const auto start = std::chrono::steady_clock::now();
    work();
    took = std::chrono::steady_clock::now() - start;
}

}  // namespace engine
