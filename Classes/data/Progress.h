// The extent of the game: its themes and their days.
#pragma once

inline constexpr int kThemeCount = 5;
inline constexpr int kTrainingTheme = 0;
inline constexpr int kLastLevel = 100;
inline constexpr int kEndingLevel = kLastLevel + 1;  // Plays the ending story.
