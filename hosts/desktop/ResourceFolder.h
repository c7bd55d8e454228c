// Where the program finds its baked resources when it is given none: beside it in a build, and where
// its installation put them otherwise. Both are found from the program's own folder, so an installation
// runs from any root.
#pragma once

#include <filesystem>

std::filesystem::path findResourceFolder(const std::filesystem::path& programFolder);
