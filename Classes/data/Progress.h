// The extent of the game: its themes and their days.
#pragma once

#include "data/ThemeCount.h"

inline constexpr int kTrainingTheme = 0;
inline constexpr int kLastLevel = 100;
inline constexpr int kEndingLevel = kLastLevel + 1;  // Plays the ending story.
