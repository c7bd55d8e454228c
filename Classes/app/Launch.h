// The game's entry for hosts: every host, and the tests that drive the whole game, start it here, so the
// steps of a launch come in one order everywhere.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"

// The app-init hook: makes the application delegate and gives it to the engine's director, which the
// host then launches.
void initApplication();

// What the host knows before the game starts.
struct GameStart {
    std::filesystem::path resources;  // The baked resources: a folder that holds "app_skin".
    std::filesystem::path saveFile;   // Empty to keep what is already open, or for no save at all.
    std::string viewName;
    // Opens the host's drawing and sound, once the delegate can say what surface it wants, and returns
    // the frame in pixels; none when the host cannot draw, having logged why.
    std::function<std::optional<engine::Size>()> openDevices;
};

// Finds the resources, opens the save, makes the delegate, opens the host's devices and the view, and
// launches the first scene. False, with a line of the log, at the first step that fails.
bool startGame(const GameStart& start);

// The library's version, as the desktop's --version prints it and the app may ask for it.
std::string_view gameVersion();
