// What the measurements share: a clock, a game with real devices, and the form of a printed figure.
#pragma once

#include <chrono>
#include <string_view>

using Microseconds = std::chrono::duration<double, std::micro>;
using Milliseconds = std::chrono::duration<double, std::milli>;

template <class Work>
Microseconds timeOf(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::steady_clock::now() - start;
}

// Launches with software GL at the desktop's size, which takes the highest density, and with a mixer
// that plays to no device.
void launchWithDevices();

// Returns when the last pixel is written.
void drawFrame();

void printFigure(std::string_view name, double value);
