// The training camp: a wooden target that never falls, five lives, and the damage dealt as the score.
#pragma once

#include "play/MapLayer.h"

class MapLayerT0 : public MapLayer {
public:
    static MapLayerT0* create() { return engine::create<MapLayerT0>(); }
    MapLayerT0();

private:
    void countMiss(ActorWeapon& weapon) override;
    void checkLanding(const xqContactData& contact) override;
    void updateGameUI() override;

    bool isHeadLanding = false;  // Set for a moment, so that head and horns coming down make one thud.
};
