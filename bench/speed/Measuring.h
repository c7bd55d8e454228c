// What the measurements share: a clock, a game with real devices, and the form of a printed figure.
#pragma once

#include <chrono>
#include <functional>
#include <string_view>

using Microseconds = std::chrono::duration<double, std::micro>;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr Microseconds kFrameTime{1'000'000.0 / 60};

template <class Work>
Microseconds timeOf(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::steady_clock::now() - start;
}

// Launches with software GL at the desktop's size, which takes the highest density, and with a mixer
// that plays to no device.
void launchWithDevices();

// Returns when the last pixel is written. The renderer's work ahead gets what is left of the frame's time
// after its draw and what was spent before it.
void drawFrame(Microseconds spent = {});
// A tick and its frame, as the desktop host runs them. The call, if any, comes first in the tick, as a tap's
// answer does in the frame that it falls in.
void runFrame(const std::function<void()>& first = {});

// The title as the host shows it once loading has finished, a tick and a frame at a time, until the player
// can leave it. The renderer takes those frames to have the driver make its code, so that what is timed
// after meets the driver as a player does.
void watchTitleUntilPrompt();

void printFigure(std::string_view name, double value);

// The screens that a tour shows in each theme.
extern const char* const kTourScreens[9];

// Every theme open up to its ending, for the tour to show.
void openEveryDay();

// The camp has no strip of days and no ending.
bool hasScreen(int theme, std::string_view key);

// The theme's screens show its last day, and its stories from their start.
void chooseScreenOf(int theme);
