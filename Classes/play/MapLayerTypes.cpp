// The map types by theme, each of which names its theme's species and draws its scenery.
#include <iterator>

#include "data/Progress.h"
#include "play/MapLayer.h"
#include "play/MapLayerT0.h"
#include "play/MapLayerT1.h"
#include "play/MapLayerT2.h"
#include "play/MapLayerT3.h"
#include "play/MapLayerT4.h"

namespace {

template <class Map>
MapLayer* createMapOf() {
    return Map::create();
}

}  // namespace

MapLayer* MapLayer::createForTheme(int theme) {
    constexpr MapLayer* (*kMapTypes[])() = {createMapOf<MapLayerT0>, createMapOf<MapLayerT1>,
                                            createMapOf<MapLayerT2>, createMapOf<MapLayerT3>,
                                            createMapOf<MapLayerT4>};
    static_assert(std::size(kMapTypes) == kThemeCount, "one map type for each theme");
    return kMapTypes[theme >= 0 && theme < kThemeCount ? theme : kTrainingTheme]();
}
