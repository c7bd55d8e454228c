// Whole-file reading and writing, and the listing of content folders.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

std::optional<std::string> readFile(const std::string& path);

// Makes the folders on the way, and never leaves a half-written file under `path`.
bool writeFile(const std::string& path, std::string_view bytes);

// The paths of the files below `folder` that end in `extension` (".svg"), sorted.
std::vector<std::string> listFiles(const std::string& folder, std::string_view extension);

}  // namespace bake
