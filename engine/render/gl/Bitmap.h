// Pixels on their way into or out of the renderer: premultiplied, the top row first.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <cairo.h>

#include "engine/core/Colour.h"

namespace engine {

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;

    static std::optional<Bitmap> load(const std::string& path);

    // Pixels as files keep them, each channel whole whatever its alpha, made premultiplied.
    void premultiply();

    // The mipmap levels below a picture of that size, each half the size of the one above it and down to a
    // pixel, with no room for their pixels yet.
    static std::vector<Bitmap> makeLevelsBelow(int width, int height);
    // Room for every pixel of its size, clear, where it has none yet.
    void makeRoom();
    // Fills the levels below this picture, each from the one above it: a pixel is the mean of the four
    // above it, as a GPU makes them, or of two where a side is one.
    void shrinkInto(std::vector<Bitmap>& levels) const;
    std::vector<Bitmap> makeSmallerLevels() const;

    // What the painter draws on a clear ground.
    static Bitmap paint(int width, int height, const std::function<void(cairo_t*)>& painter);

    // For opaque pictures.
    bool savePng(const std::string& path) const;
};

}  // namespace engine
