// Turns a hunted animal's table of days into level files.
#pragma once

#include <string>

namespace bake {

class Bakery;
struct Creature;

// Does nothing for a creature without a table.
void addDays(const std::string& path, const Creature& creature, Bakery& bakery);

}  // namespace bake
