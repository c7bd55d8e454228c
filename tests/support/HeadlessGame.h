// The real game on the baked resources, without a window. Nothing here needs the test framework. The
// game's services last as long as the process, so it can be launched only once.
#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "support/Paths.h"

constexpr engine::Size kDesktopFrame{1280, 720};

// Launches as a host does, and returns in the intro before the first tick. Stored records that the game
// is to find go into engine::preferences() before this.
void launchGame(engine::Size frame = kDesktopFrame, const std::string& resources = resourceFolder());

// Ticks through the start-up loading until the title screen has faded in. It waits for the loader
// threads, so the number of ticks is always the same.
void finishLoading();

// Switches to the scene and ticks until its fade is over.
void showScene(const std::string& key);
void finishSceneChange();

// Selects a day and a weapon (1 to 27), whatever the progress, and shows the play scene. For the
// training camp, theme 0, the second number is the camp.
void showRound(int theme, int dayOrCamp, int weapon = 1);
