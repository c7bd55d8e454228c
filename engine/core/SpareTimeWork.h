// Work that can wait for a frame with time to spare, and that takes about as long each time it runs: it
// runs once it has been asked for and a frame leaves at least as much time as it took the last time.
#pragma once

#include <chrono>
#include <functional>

namespace engine {

class SpareTimeWork {
public:
    using Duration = std::chrono::steady_clock::duration;

    // The guess stands for the time it takes until it has run once.
    SpareTimeWork(std::function<void()> work, Duration firstGuess);

    void ask() { isAsked = true; }
    bool getIsAsked() const { return isAsked; }

    // Once a frame, with the time that the frame leaves. Work asked for and refused this many frames in a
    // row runs all the same, so that it is not put off for ever by frames that are all busy.
    static constexpr int kMostRefusals = 120;
    void offer(Duration left);

private:
    std::function<void()> work;
    Duration took;
    int refusals = 0;
    bool isAsked = false;
};

}  // namespace engine
