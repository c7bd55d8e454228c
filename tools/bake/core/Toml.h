// Reads TOML content files. Include this in place of toml++, which is built here without exceptions.
#pragma once

#include <optional>
#include <string>

#include <toml++/toml.h>

#include "bake/core/Problems.h"

namespace bake {

std::optional<toml::table> readToml(const std::string& path, Problems& problems);

Place placeOf(const toml::node& node);

}  // namespace bake
