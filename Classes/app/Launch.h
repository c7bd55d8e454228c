// The game's one entry for hosts.
#pragma once

// The app-init hook: makes the application delegate and gives it to the engine's director, which the
// host then launches.
void initApplication();
