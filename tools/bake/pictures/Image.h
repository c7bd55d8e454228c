// A block of pixels that Cairo can draw on, with its PNG form.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <cairo.h>

namespace bake {

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct Image {
    Image(int width, int height);

    static std::optional<Image> fromPng(const std::string& bytes);
    std::string toPng() const;

    // Calls `painter` with a context whose unit is the pixel, y down.
    void draw(const std::function<void(cairo_t*)>& painter);
    // Replaces the pixels from (x, y) on by the `area` of `source`.
    void copy(const Image& source, const PixelRect& area, int x, int y);
    // The least rectangle around everything visible; one pixel when nothing is.
    PixelRect findVisibleArea() const;

    uint32_t at(int x, int y) const { return pixels[y * width + x]; }

    int width;
    int height;
    std::vector<uint32_t> pixels;  // Premultiplied ARGB, top row first.
};

}  // namespace bake
