// Reads the poses and labels of a clip.toml, and animates them.
#pragma once

#include <vector>

#include "bake/creatures/Creature.h"

namespace bake {

class Fields;

std::vector<Label> readLabels(const Fields& clip, const Skeleton& skeleton);

}  // namespace bake
