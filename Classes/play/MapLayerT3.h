// The hunt of the tall bird in swaying grass. Its beak and shins are hard, and it carries the hunter off.
#pragma once

#include "play/MapLayer.h"

class MapLayerT3 : public MapLayer {
public:
    static MapLayerT3* create() { return engine::create<MapLayerT3>(); }
    MapLayerT3();

private:
    void createScenery() override;
};
