// The hunt of the horned charger, behind two strips of grass.
#pragma once

#include "play/MapLayer.h"

class MapLayerT2 : public MapLayer {
public:
    static MapLayerT2* create() { return engine::create<MapLayerT2>(); }
    MapLayerT2();

private:
    void createScenery() override;
};
