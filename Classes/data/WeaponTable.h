// The game's 27 weapons: nine families of three grades.
#pragma once

#include <vector>

#include "data/kWeaponData.h"

// "A1" to "I3", built once and never changed. A weapon's number is its position, counted from 1.
const std::vector<kWeaponData>& getWeaponTable();
