// Opens links outside the game, in whatever way the host has.
#pragma once

#include <functional>
#include <string>

namespace engine {

// An empty link opens nothing.
void openUrl(const std::string& url);

void setUrlOpener(std::function<void(const std::string&)> opener);

}  // namespace engine
