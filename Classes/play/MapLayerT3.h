// The hunt of the tall bird in swaying grass. Its beak and shins are hard, and it carries the hunter off.
#pragma once

#include "play/MapLayer.h"

class ScrollingStrip;

class MapLayerT3 : public MapLayer {
public:
    static MapLayerT3* create() { return engine::create<MapLayerT3>(); }
    MapLayerT3();

private:
    void createScenery() override;

    // Children of the map, null until it is built: the row in front of everything, and the one behind it.
    ScrollingStrip* grassLayerA = nullptr;
    ScrollingStrip* grassLayerB = nullptr;
};
