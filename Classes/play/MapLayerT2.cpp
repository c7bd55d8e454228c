/*
 * Adds two strips of grass that share the foreground depth, so the order of adding puts A over B.
 * A also has the higher speed, 2 against 1.5.
 */
#include "play/MapLayerT2.h"

#include "animals/Species.h"
#include "play/ScrollingStrip.h"

MapLayerT2::MapLayerT2() : MapLayer(getSpeciesT2()) {}

void MapLayerT2::createScenery() {
    grassLayerB = ScrollingStrip::create(
        GrassStrip{.image = "game_decoT2GrassB1.png", .windows = 1.5F, .y = 6, .speed = 1.5F});
    addStrip(grassLayerB, Depth::foreground);
    grassLayerA = ScrollingStrip::create(
        GrassStrip{.image = "game_decoT2GrassA1.png", .windows = 2, .y = -24, .speed = 2});
    addStrip(grassLayerA, Depth::foreground);
}
