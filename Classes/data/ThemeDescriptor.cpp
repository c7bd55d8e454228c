#include "data/ThemeDescriptor.h"

#include <iterator>

#include "data/Progress.h"

const kThemeColorData kComingSoonPalette{{107, 130, 157}, {170, 192, 213}};

// Each row is made on its first use, as the game's tables are made from them.
const ThemeDescriptor& getThemeDescriptor(int theme) {
    static_assert(std::size(kThemeDescriptors) == kThemeCount, "one descriptor for each theme");
    return kThemeDescriptors[theme >= 0 && theme < kThemeCount ? theme : kTrainingTheme]();
}
