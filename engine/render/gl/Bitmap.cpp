#include "engine/render/gl/Bitmap.h"

#include <memory>

#include <SDL_image.h>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Bitmap blank(int width, int height) {
    return {width, height, std::vector<Rgba>(static_cast<std::size_t>(width) * height)};
}

int rowBytes(const Bitmap& bitmap) {
    return bitmap.width * static_cast<int>(sizeof(Rgba));
}

void premultiply(Rgba& pixel) {
    if (pixel.a == 255) return;
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
        *channel = static_cast<std::uint8_t>((*channel * pixel.a + 127) / 255);
    }
}

}  // namespace

std::optional<Bitmap> Bitmap::load(const std::string& path) {
    Surface surface(IMG_Load(path.c_str()), SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return std::nullopt;

    // Rows of four-byte pixels have no padding.
    const auto* first = static_cast<const Rgba*>(surface->pixels);
    Bitmap bitmap{surface->w, surface->h, {first, first + surface->w * surface->h}};
    for (Rgba& pixel : bitmap.pixels) premultiply(pixel);
    return bitmap;
}

Bitmap Bitmap::paint(int width, int height, const std::function<void(cairo_t*)>& painter) {
    Bitmap bitmap = blank(width, height);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* context = cairo_create(surface);
    painter(context);
    cairo_destroy(context);
    cairo_surface_flush(surface);
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_ARGB8888, cairo_image_surface_get_data(surface),
                      cairo_image_surface_get_stride(surface), SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                      rowBytes(bitmap));
    cairo_surface_destroy(surface);
    return bitmap;
}

bool Bitmap::savePng(const std::string& path) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24),
                          SDL_FreeSurface);
    return surface &&
           SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, pixels.data(), rowBytes(*this),
                             SDL_PIXELFORMAT_RGB24, surface->pixels, surface->pitch) == 0 &&
           IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace engine
