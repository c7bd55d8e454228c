// The game's 27 weapons: nine families of three grades.
#pragma once

#include <vector>

#include "data/kWeaponData.h"

// "A1" to "I3", as a new player finds them. A weapon's number is its position, counted from 1.
std::vector<kWeaponData> createWeaponTable();
