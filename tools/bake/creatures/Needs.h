// Holds a creature to what the game's code needs of it, as listed in its rig.toml.
#pragma once

namespace bake {

struct Creature;
class Fields;

// Also gives the labels their strike windows.
void checkNeeds(const Fields& needs, Creature& creature);

}  // namespace bake
