#include "engine/render/gl/Bitmap.h"

#include <algorithm>

#include <SDL_surface.h>
#include <png.h>

namespace engine {
namespace {

// Pixels. A header that claims more is damaged, and must not decide how much is allocated.
constexpr png_uint_32 kLargestSide = 16384;

Bitmap blank(int width, int height) {
    return {width, height, std::vector<Rgba>(static_cast<std::size_t>(width) * height)};
}

int rowBytes(const Bitmap& bitmap) {
    return bitmap.width * static_cast<int>(sizeof(Rgba));
}

void premultiplyPixel(Rgba& pixel) {
    // Nearly every pixel is solid or clear.
    if (pixel.a == 255) return;
    if (pixel.a == 0) {
        pixel = {0, 0, 0, 0};
        return;
    }
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
        *channel = static_cast<std::uint8_t>((*channel * pixel.a + 127) / 255);
    }
}

}  // namespace

std::optional<Bitmap> Bitmap::load(const std::string& path) {
    png_image file{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_file(&file, path.c_str())) return std::nullopt;
    if (std::max(file.width, file.height) > kLargestSide) {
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

std::vector<Bitmap> Bitmap::makeSmallerLevels() const {
    std::vector<Bitmap> levels;
    for (const Bitmap* above = this; above->width > 1 || above->height > 1; above = &levels.back()) {
        Bitmap level = blank(std::max(above->width / 2, 1), std::max(above->height / 2, 1));
        const auto at = [above](int x, int y) {
            return above->pixels[static_cast<std::size_t>(std::min(y, above->height - 1)) * above->width +
                                 std::min(x, above->width - 1)];
        };
        for (int y = 0; y < level.height; ++y) {
            for (int x = 0; x < level.width; ++x) {
                const Rgba corners[] = {at(2 * x, 2 * y), at(2 * x + 1, 2 * y), at(2 * x, 2 * y + 1),
                                        at(2 * x + 1, 2 * y + 1)};
                const auto mean = [&corners](std::uint8_t Rgba::* channel) {
                    int sum = 2;  // Rounds to the nearest.
                    for (const Rgba& corner : corners) sum += corner.*channel;
                    return static_cast<std::uint8_t>(sum / 4);
                };
                level.pixels[static_cast<std::size_t>(y) * level.width + x] = {
                    mean(&Rgba::r), mean(&Rgba::g), mean(&Rgba::b), mean(&Rgba::a)};
            }
        }
        levels.push_back(std::move(level));
    }
    return levels;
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
    png_image file{.version = PNG_IMAGE_VERSION,
                   .width = static_cast<png_uint_32>(width),
                   .height = static_cast<png_uint_32>(height),
                   .format = PNG_FORMAT_RGBA};
    std::vector<Rgba> opaque = pixels;
    for (Rgba& pixel : opaque) pixel.a = 255;
    return png_image_write_to_file(&file, path.c_str(), 0, opaque.data(), 0, nullptr) != 0;
}

}  // namespace engine
