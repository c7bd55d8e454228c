/*
 * Reads PNG files into premultiplied RGBA pixels, shrinks pictures into mipmap levels on the
 * processor, turns cairo drawings into the same pixel layout and writes PNG files. Loading ends
 * with premultiply, so that its result blends as paint's does. For mipmaps, makeSmallerLevels
 * lists the sizes, gives each level its room and only then fills them in order, as each is
 * averaged from the one before it.
 */
#include "engine/render/gl/Bitmap.h"

#include <algorithm>

#include <SDL_surface.h>
#include <png.h>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

Bitmap blank(int width, int height) {
    return {width, height, std::vector<Rgba>(static_cast<std::size_t>(width) * height)};
}

int rowBytes(const Bitmap& bitmap) {
    return bitmap.width * static_cast<int>(sizeof(Rgba));
}

void premultiplyPixel(Rgba& pixel) {
    // Nearly every pixel is solid or clear.
    if (pixel.a == 255) return;
    // Colour left under a clear pixel would still be added by premultiplied blending, and would
    // tint its neighbours in the mipmap means.
    if (pixel.a == 0) {
        pixel = {0, 0, 0, 0};
        return;
    }
    // Adding 127 before the division rounds to the nearest: 200 at alpha 128 is 25600, which gives
    // 100.
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
        *channel = static_cast<std::uint8_t>((*channel * pixel.a + 127) / 255);
    }
}

}  // namespace

std::optional<Bitmap> Bitmap::load(const std::string& path) {
    png_image file{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_file(&file, path.c_str())) return std::nullopt;
    // Judged from the header alone, before memory is taken for the pixels. The image is freed here
    // because no finishing read follows to do it.
    if (!getIsPictureSize(file.width, file.height)) {
        png_image_free(&file);
        return std::nullopt;
    }

    file.format = PNG_FORMAT_RGBA;
    Bitmap bitmap = blank(static_cast<int>(file.width), static_cast<int>(file.height));
    if (!png_image_finish_read(&file, nullptr, bitmap.pixels.data(), 0, nullptr)) return std::nullopt;
    bitmap.premultiply();
    return bitmap;
}

void Bitmap::premultiply() {
    for (Rgba& pixel : pixels) premultiplyPixel(pixel);
}

std::vector<Bitmap> Bitmap::makeLevelsBelow(int width, int height) {
    std::vector<Bitmap> levels;
    // 5 by 2 gives 2 by 1, then 1 by 1; a single pixel gives no levels.
    while (width > 1 || height > 1) {
        width = std::max(width / 2, 1);
        height = std::max(height / 2, 1);
        levels.push_back({width, height, {}});
    }
    return levels;
}

void Bitmap::makeRoom() {
    if (pixels.empty()) pixels.resize(static_cast<std::size_t>(width) * height);
}

void Bitmap::shrinkInto(std::vector<Bitmap>& levels) const {
    const Bitmap* above = this;
    for (Bitmap& level : levels) {
        // A side of one takes the same column or row twice.
        const int right = above->width > 1 ? 1 : 0;
        const std::size_t down = above->height > 1 ? above->width : 0;
        for (int y = 0; y < level.height; ++y) {
            const Rgba* top = above->pixels.data() + static_cast<std::size_t>(2 * y) * above->width;
            Rgba* out = level.pixels.data() + static_cast<std::size_t>(y) * level.width;
            // An odd side longer than one loses its last column or row: a width of 5 gives 2
            // pixels, from columns 0 to 3.
            for (int x = 0; x < level.width; ++x, top += 2) {
                const Rgba& a = top[0];
                const Rgba& b = top[right];
                const Rgba& c = top[down];
                const Rgba& d = top[down + right];
                // Rounded to the nearest.
                out[x] = {static_cast<std::uint8_t>((a.r + b.r + c.r + d.r + 2) / 4),
                          static_cast<std::uint8_t>((a.g + b.g + c.g + d.g + 2) / 4),
                          static_cast<std::uint8_t>((a.b + b.b + c.b + d.b + 2) / 4),
                          static_cast<std::uint8_t>((a.a + b.a + c.a + d.a + 2) / 4)};
            }
        }
        above = &level;
    }
}

std::vector<Bitmap> Bitmap::makeSmallerLevels() const {
    std::vector<Bitmap> levels = makeLevelsBelow(width, height);
    for (Bitmap& level : levels) level.makeRoom();
    shrinkInto(levels);
    return levels;
}

Bitmap Bitmap::paint(int width, int height, const std::function<void(cairo_t*)>& painter) {
    Bitmap bitmap = blank(width, height);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* context = cairo_create(surface);
    painter(context);
    cairo_destroy(context);
    cairo_surface_flush(surface);
    // Cairo's colours are premultiplied already, so only the order of the channels changes. Cairo
    // may pad its rows, so each side has its own pitch. The surface owns the pixels read here and
    // is destroyed only afterwards.
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_ARGB8888, cairo_image_surface_get_data(surface),
                      cairo_image_surface_get_stride(surface), SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                      rowBytes(bitmap));
    cairo_surface_destroy(surface);
    return bitmap;
}

bool Bitmap::savePng(const std::string& path) const {
    png_image file{.version = PNG_IMAGE_VERSION,
                   .width = static_cast<png_uint_32>(width),
                   .height = static_cast<png_uint_32>(height),
                   .format = PNG_FORMAT_RGBA};
    std::vector<Rgba> opaque = pixels;
    // Done on a copy, which leaves this bitmap's own alpha as it was.
    for (Rgba& pixel : opaque) pixel.a = 255;
    return png_image_write_to_file(&file, path.c_str(), 0, opaque.data(), 0, nullptr) != 0;
}

}  // namespace engine
