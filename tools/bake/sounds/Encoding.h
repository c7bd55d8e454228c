// The bytes of sound files.
#pragma once

#include <optional>
#include <string>

#include "bake/sounds/Score.h"

namespace bake {

std::string encodeWav(const Samples& sound);

// The file's header tells players how much padding to drop, so that it loops without a gap.
std::optional<std::string> encodeMp3(const Stereo& music);

}  // namespace bake
