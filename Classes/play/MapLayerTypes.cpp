// The map types by theme, each of which names its theme's species and draws its scenery.
#include <iterator>

#include "data/Progress.h"
#include "play/MapLayer.h"
#include "play/MapTypeList.h"

MapLayer* MapLayer::createForTheme(int theme) {
    static_assert(std::size(kMapTypes) == kThemeCount, "one map type for each theme");
    return kMapTypes[theme >= 0 && theme < kThemeCount ? theme : kTrainingTheme]();
}
