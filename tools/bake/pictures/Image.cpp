/*
 * Holds pixels in Cairo's form, with colours multiplied by alpha, and converts at the border to
 * PNG, which stores them unmultiplied. Reading multiplies after decoding, and writing divides in a
 * copy, so the image itself keeps one form throughout. Drawing lets Cairo work on the pixel memory
 * directly, without a copy.
 */
#include "bake/pictures/Image.h"

#include <algorithm>

#include <png.h>

namespace bake {
namespace {

// Cairo's words, byte by byte, on a little-endian machine.
constexpr png_uint_32 kPngFormat = PNG_FORMAT_BGRA;
constexpr uint32_t kOpaque = 255;

uint32_t alphaOf(uint32_t pixel) {
    return pixel >> 24;
}

// Keeps alpha and rounds each colour to the nearest step. At alpha 128, a channel of 200 is stored
// as 100 and comes back as 199, so a round trip can lose a little.
uint32_t scaleColour(uint32_t pixel, uint32_t numerator, uint32_t denominator) {
    // A clear pixel has alpha 0 and cannot be divided by it.
    if (numerator == denominator || denominator == 0) return pixel;
    uint32_t result = pixel & 0xff000000;
    for (const int shift : {0, 8, 16}) {
        const uint32_t channel = (((pixel >> shift) & 0xff) * numerator + denominator / 2) / denominator;
        // A channel greater than its alpha would pass 255 and spill into the next channel.
        result |= std::min(channel, kOpaque) << shift;
    }
    return result;
}

}  // namespace

Image::Image(int width, int height) : width(width), height(height), pixels(width * height) {}

std::optional<Image> Image::fromPng(const std::string& bytes) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return std::nullopt;
    // Set between the two calls: the first fills in the size, and the second converts to this
    // format, whatever the file holds.
    png.format = kPngFormat;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) return std::nullopt;
    for (uint32_t& pixel : image.pixels) pixel = scaleColour(pixel, alphaOf(pixel), kOpaque);
    return image;
}

std::string Image::toPng() const {
    std::vector<uint32_t> straight = pixels;
    for (uint32_t& pixel : straight) pixel = scaleColour(pixel, kOpaque, alphaOf(pixel));
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width),
                  .height = static_cast<png_uint_32>(height),
                  .format = kPngFormat,
                  .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound for the buffer; the write replaces it with the length used.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    png_image_write_to_memory(&png, bytes.data(), &size, 0, straight.data(), 0, nullptr);
    bytes.resize(size);
    return bytes;
}

void Image::draw(const std::function<void(cairo_t*)>& painter) {
    // Cairo writes straight into `pixels`, so the painter must not resize them.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_t* context = cairo_create(surface);
    painter(context);
    cairo_destroy(context);
    // Ends Cairo's use of the pixels, even if something still holds a reference to the surface.
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
}

// Nothing is clipped or blended: `area` must lie within `source`, and its target within this
// image.
void Image::copy(const Image& source, const PixelRect& area, int x, int y) {
    for (int row = 0; row < area.height; ++row) {
        std::copy_n(&source.pixels[(area.y + row) * source.width + area.x], area.width,
                    &pixels[(y + row) * width + x]);
    }
}

PixelRect Image::findVisibleArea() const {
    int left = width;
    int top = height;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (alphaOf(at(x, y)) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            // Rows come in rising order, so the latest one is the lowest.
            bottom = y;
        }
    }
    // One clear pixel stands for an empty image, so that a trimmed tile still has a size.
    if (right < 0) return {0, 0, 1, 1};
    return {left, top, right - left + 1, bottom - top + 1};
}

}  // namespace bake
