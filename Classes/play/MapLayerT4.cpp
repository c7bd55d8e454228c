/*
 * Sets a row of trees in the backdrop and another in the foreground, so that the animal passes
 * between them.
 */
#include "play/MapLayerT4.h"

#include "animals/Species.h"
#include "play/ScrollingStrip.h"

namespace {

// The two rows differ to give distance: the far trees stand close and scroll slowly, 121 apart at
// speed 0.7, the near ones wide and fast, 412 apart at 1.8.
constexpr TreeStrip kBackTrees{.images = "game_decoT4TreeB%i.png",
                               .spacing = 121,
                               .leastCount = 10,
                               .fromCentre = {-388, -61},
                               .speed = 0.7F};
constexpr TreeStrip kFrontTrees{.images = "game_decoT4TreeA%i.png",
                                .spacing = 412,
                                .leastCount = 8,
                                .fromCentre = {-245, -154},
                                .speed = 1.8F};

}  // namespace

MapLayerT4::MapLayerT4() : MapLayer(getSpeciesT4()) {}

void MapLayerT4::createScenery() {
    treeLayerB = ScrollingStrip::create(kBackTrees);
    addStrip(treeLayerB, Depth::backdrop);
    treeLayerA = ScrollingStrip::create(kFrontTrees);
    addStrip(treeLayerA, Depth::foreground);
}
