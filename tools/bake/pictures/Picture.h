// One picture of the game, as a drawing that can be painted at any density.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "bake/core/Problems.h"
#include "bake/pictures/Image.h"

namespace bake {

struct Density {
    const char* folder;
    int pixelsPerPoint;
};

constexpr std::array<Density, 3> kDensities{{{"app_skin/half", 1}, {"app_skin/hd", 2}, {"app_skin/hd2", 4}}};

// Paints in points, from the top left corner, y down. False when the drawing is faulty.
using Painter = std::function<bool(cairo_t*)>;

struct Picture {
    std::string name;  // With ".png". A name that begins with "@effect_" is a frame of the sheet.
    // Whole points, so that the three densities agree.
    int width = 0;
    int height = 0;
    Place source;
    std::string inputs;  // Everything that `paint` depends on.
    Painter paint;

    // `svg` is a whole document; it is fitted to width x height.
    static Picture fromSvg(std::string name, int width, int height, std::string svg, Place source);

    // The larger copy whose name has `prefix` ("game@200x_", "main@200x_") in place of "game_". The
    // prefix gives the scale; a size that is not whole is rounded up, about the centre.
    std::optional<Picture> makeTwin(const std::string& prefix) const;

    std::optional<Image> render(int pixelsPerPoint) const;
};

}  // namespace bake
