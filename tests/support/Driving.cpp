/*
 * Advances the game by calling the director's tick, and hands touches and keys straight to the
 * engine's input. All game time here passes through runTicks(), which keeps the shared count; the
 * timed waits turn seconds into a tick limit and test their condition between ticks.
 */
#include "support/Driving.h"

#include <atomic>

#include "engine/input/Input.h"
#include "engine/scene/Director.h"

namespace {

std::atomic<long> ticksRun = 0;  // Read by the start-up loader threads of some tests.

int toTicks(float seconds) {
    return static_cast<int>(std::lround(seconds / engine::kTickSeconds));
}

}  // namespace

void runTicks(int count) {
    for (int i = 0; i < count; ++i, ++ticksRun) engine::director().tick();
}

long getTicksRun() {
    return ticksRun;
}

void runFor(float seconds) {
    runTicks(toTicks(seconds));
}

bool runUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first tick and again after the last, so a limit of 2
    // ticks gives 3 tests.
    for (int left = toTicks(seconds); !condition(); --left) {
        if (left == 0) return false;
        runTicks(1);
    }
    return true;
}

int countTicksUntil(const std::function<bool()>& condition, float seconds) {
    int ticks = 0;
    for (const int most = toTicks(seconds); !condition(); ++ticks) {
        if (ticks == most) return -1;
        runTicks(1);
    }
    return ticks;
}

void tap(engine::Vec2 location) {
    engine::input().beginTouch(0, location);
    runTicks(1);
    engine::input().endTouch(0, location);
}

void drag(engine::Vec2 from, engine::Vec2 to, int ticks) {
    engine::input().beginTouch(0, from);
    for (int i = 1; i <= ticks; ++i) {
        runTicks(1);
        // With 10 ticks, move 3 lands 0.3 of the way; move 10 reaches the end, and no tick runs
        // between it and the lift.
        engine::input().moveTouch(0,
                                  from + (to - from) * (static_cast<float>(i) / static_cast<float>(ticks)));
    }
    engine::input().endTouch(0, to);
}

void pressBackKey() {
    engine::input().releaseKey(engine::Key::escape);
}
