// Stand-ins for the game's screens, for tests of what lies beneath them.
#pragma once

// Registers an empty layer that takes the back key under each of the ten scene keys.
void registerEmptyScenes();
