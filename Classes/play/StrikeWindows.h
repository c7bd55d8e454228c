// The frames in which each animal strikes: the one copy of them, against which the marks of the creatures'
// rigs are checked.
#pragma once

#include <vector>

#include "play/MapRules.h"

// Of the animal of a theme, from 0 to 4.
const std::vector<StrikeWindow>& getStrikeWindows(int theme);
