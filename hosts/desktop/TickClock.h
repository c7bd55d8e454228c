// Turns real time into ticks of 1/60 s, whatever the display's rate.
#pragma once

#include <algorithm>
#include <chrono>

class TickClock {
public:
    using Time = std::chrono::steady_clock::time_point;

    static constexpr std::chrono::nanoseconds kTick{1'000'000'000 / 60};

    // After a longer stall the rest is dropped: the game slows down rather than leaps ahead.
    static constexpr int kMostTicksAtOnce = 4;

    explicit TickClock(Time start) : nextTick(start) {}

    int takeDueTicks(Time now) {
        if (now < nextTick) return 0;
        const auto due = 1 + (now - nextTick) / kTick;
        nextTick += due * kTick;
        return static_cast<int>(std::min<decltype(+due)>(due, kMostTicksAtOnce));
    }

    Time getNextTick() const { return nextTick; }

private:
    Time nextTick;
};
