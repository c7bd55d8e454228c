// The hunt of the shaggy giant, whose tusks turn weapons away.
#pragma once

#include "play/MapLayer.h"

class MapLayerT1 : public MapLayer {
public:
    static MapLayerT1* create() { return engine::create<MapLayerT1>(); }
    MapLayerT1();
};
