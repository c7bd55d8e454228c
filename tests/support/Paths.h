// Where tests find their files.
#pragma once

#include <string>

// The baked resources of the release build.
std::string resourceFolder();

// A path below the root of the source tree.
std::string sourcePath(const std::string& relative);
