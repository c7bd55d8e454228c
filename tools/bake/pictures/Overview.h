// Lays pictures out side by side, each above its name, for an artist to look over.
#pragma once

#include <string>
#include <vector>

#include "bake/pictures/Picture.h"

namespace bake {

struct OverviewStyle {
    std::string ground = "#d9b77e";  // Any SVG colour.
    int width = 800;                 // In points.
    int pixelsPerPoint = 2;
};

Image drawOverview(const std::vector<Picture>& pictures, const OverviewStyle& style);

}  // namespace bake
