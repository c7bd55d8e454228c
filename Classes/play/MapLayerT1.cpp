/*
 * Hands its species to the base map and changes nothing else.
 */
#include "play/MapLayerT1.h"

#include "animals/Species.h"

MapLayerT1::MapLayerT1() : MapLayer(getSpeciesT1()) {}
