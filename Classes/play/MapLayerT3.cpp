/*
 * Adds two strips of grass at one depth, B first so that A lies over it. A is a little faster, 1.8
 * against 1.6, and alone sways.
 */
#include "play/MapLayerT3.h"

#include "animals/Species.h"
#include "play/ScrollingStrip.h"

MapLayerT3::MapLayerT3() : MapLayer(getSpeciesT3()) {}

void MapLayerT3::createScenery() {
    grassLayerB = ScrollingStrip::create(
        GrassStrip{.image = "game_decoT3GrassB1.png", .windows = 1.5F, .y = -24, .speed = 1.6F});
    addStrip(grassLayerB, Depth::foreground);
    grassLayerA = ScrollingStrip::create(
        GrassStrip{.image = "game_decoT3GrassA1.png", .windows = 2, .y = -24, .speed = 1.8F, .sways = true});
    addStrip(grassLayerA, Depth::foreground);
}
