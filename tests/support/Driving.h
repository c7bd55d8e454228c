// Time and fingers for a game without a window. Nothing here needs the test framework.
#pragma once

#include <functional>

#include "engine/core/Geometry.h"

void runTicks(int count);

// The ticks run so far in this process.
long getTicksRun();

// The nearest whole number of ticks.
void runFor(float seconds);

// Ticks until the condition holds; false when the game time runs out first.
bool runUntil(const std::function<bool()>& condition, float seconds);

// The same, giving the number of ticks it took; -1 when the time runs out first.
int countTicksUntil(const std::function<bool()>& condition, float seconds);

// A touch that begins, lasts one tick and ends.
void tap(engine::Vec2 location);

// A touch that moves evenly from one place to the other, a tick a move.
void drag(engine::Vec2 from, engine::Vec2 to, int ticks = 10);

void pressBackKey();
