// Compiles content/creatures into part pictures, body records, and assemble, clip and level files.
#pragma once

namespace bake {

struct Content;

void readCreatures(Content& content);

}  // namespace bake
