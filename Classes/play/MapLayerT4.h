// The hunt of the fanged cat among trees. Its teeth and claws are hard, and it carries the hunter off.
#pragma once

#include "play/MapLayer.h"

class ScrollingStrip;

class MapLayerT4 : public MapLayer {
public:
    static MapLayerT4* create() { return engine::create<MapLayerT4>(); }
    MapLayerT4();

private:
    void createScenery() override;

    // Children of the map, null until it is built: the row in front of everything, and the one behind the
    // animal.
    ScrollingStrip* treeLayerA = nullptr;
    ScrollingStrip* treeLayerB = nullptr;
};
