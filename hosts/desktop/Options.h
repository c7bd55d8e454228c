// The desktop program's command line.
#pragma once

#include <string>
#include <variant>

#include "engine/core/Geometry.h"

struct Options {
    engine::Size size{1280, 720};
    bool isFullScreen = false;
    std::string resourceFolder;  // Empty for the one beside the program.
    std::string saveFolder;      // Empty for the user's data folder.
};

struct ExitCode {
    int value = 0;
};

// Prints the help, the version or the complaint when the program is not to run.
std::variant<Options, ExitCode> parseOptions(int argc, const char* const* argv);

std::string programVersion();
