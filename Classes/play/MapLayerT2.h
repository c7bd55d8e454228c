// The hunt of the horned charger, behind two strips of grass.
#pragma once

#include "play/MapLayer.h"

class ScrollingStrip;

class MapLayerT2 : public MapLayer {
public:
    static MapLayerT2* create() { return engine::create<MapLayerT2>(); }
    MapLayerT2();

private:
    void createScenery() override;

    // Children of the map, null until it is built: the row in front of everything, and the one behind it.
    ScrollingStrip* grassLayerA = nullptr;
    ScrollingStrip* grassLayerB = nullptr;
};
