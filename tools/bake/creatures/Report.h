// Puts into figures what a contact sheet shows only roughly: the reach of each strike, and feet that slip.
#pragma once

#include <string>

#include "bake/creatures/Creature.h"

namespace bake {

std::string writeReport(const Creature& creature, const Look& look, const Label& label);

// The corners of a fixture in a frame; a circle is given as an octagon.
Outline placeFixture(const Fixture& fixture, const Part& part, const Placement& placement);

}  // namespace bake
