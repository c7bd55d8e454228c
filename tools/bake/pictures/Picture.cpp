/*
 * Wraps an SVG text in a painter, and builds twins and images on top of that painter. Painting
 * works in points, so density enters only as a scale on the context. A painter may leave the
 * context transformed, as a twin's does, so a caller that goes on drawing must save and restore
 * it.
 */
#include "bake/pictures/Picture.h"

#include <cmath>
#include <memory>

#include <librsvg/rsvg.h>

#include "bake/core/Text.h"

namespace bake {
namespace {

bool paintSvg(cairo_t* context, const std::string& svg, int width, int height) {
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), nullptr);
    if (!handle) return false;
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    const bool isPainted = rsvg_handle_render_document(handle, context, &viewport, nullptr);
    g_object_unref(handle);
    return isPainted;
}

// 2 for "game@200x_".
std::optional<double> scaleOf(std::string_view prefix) {
    const size_t at = prefix.find('@');
    if (at == std::string_view::npos || !prefix.ends_with("x_")) return std::nullopt;
    // Three characters are not digits: the "@" and the closing "x_".
    const std::optional<double> percent = parseNumber(prefix.substr(at + 1, prefix.size() - at - 3));
    if (!percent || *percent <= 0) return std::nullopt;
    return *percent / 100;
}

}  // namespace

Picture Picture::fromSvg(std::string name, int width, int height, std::string svg, Place source) {
    // The digest must be taken here, before the text is moved into the painter.
    Picture picture{std::move(name), width, height, std::move(source), digest(svg)};
    // Copies of the picture share one text.
    picture.paint = [text = std::make_shared<const std::string>(std::move(svg)), width,
                     height](cairo_t* context) { return paintSvg(context, *text, width, height); };
    return picture;
}

std::optional<Picture> Picture::makeTwin(const std::string& prefix) const {
    const std::optional<double> scale = scaleOf(prefix);
    Picture twin = *this;
    twin.name = replaceAll(name, "game_", prefix);
    // A name without "game_" stays as it was, and a twin of the same name would stand for the same
    // file.
    if (!scale || twin.name == name) return std::nullopt;
    // A width of 25 at 150% is 37.5 and becomes 38; the spare half point is split, so the drawing
    // starts at 0.25.
    twin.width = static_cast<int>(std::ceil(width * *scale));
    twin.height = static_cast<int>(std::ceil(height * *scale));
    twin.paint = [original = paint, scale = *scale, left = (twin.width - width * *scale) / 2,
                  top = (twin.height - height * *scale) / 2](cairo_t* context) {
        // Moved before scaling, because the margins are in the twin's points.
        cairo_translate(context, left, top);
        cairo_scale(context, scale, scale);
        return original(context);
    };
    return twin;
}

// Gives no image when painting fails, so a half-drawn one never gets out.
std::optional<Image> Picture::render(int pixelsPerPoint) const {
    Image image(width * pixelsPerPoint, height * pixelsPerPoint);
    bool isPainted = false;
    image.draw([&](cairo_t* context) {
        cairo_scale(context, pixelsPerPoint, pixelsPerPoint);
        isPainted = paint(context);
    });
    if (!isPainted) return std::nullopt;
    return image;
}

}  // namespace bake
