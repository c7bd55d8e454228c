// Where the program keeps progress when it is given no folder: its own folder in the user's data folder,
// as the base-directory rules find it. A variable that is empty or does not name a path from the root
// counts as not set, or the saves would land at the root or below whatever folder the game started in.
#pragma once

#include <string>

// Empty when neither XDG_DATA_HOME nor HOME is usable.
std::string findDefaultSaveFolder();
