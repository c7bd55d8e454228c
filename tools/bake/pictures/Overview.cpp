/*
 * Works in two passes: the first gives every picture a cell, in rows from left to right, and the
 * second paints, since the image cannot be made before the total height is known. Cells and
 * pictures share their index. Layout is in points, and one scale on the context turns it into
 * pixels.
 */
#include "bake/pictures/Overview.h"

#include <algorithm>

#include <fmt/core.h>

#include "bake/core/Xml.h"
#include "bake/pictures/Drawings.h"

namespace bake {
namespace {

constexpr int kMargin = 6;
constexpr int kCaptionHeight = 7;
constexpr double kFontSize = 5;
// An estimate for this font size, not a measurement: a cell 24 wide gets 8 letters, so
// "@effect_spark_12" is cut to "spark_12".
constexpr int kLetterWidth = 3;

// The end of the name, which is what tells neighbours apart.
std::string captionOf(const Picture& picture, int width) {
    const std::string name = picture.name.substr(0, picture.name.rfind('.'));
    return name.substr(name.size() - std::min<size_t>(name.size(), width / kLetterWidth));
}

// The caption comes before the clip, which would cut it off. Saving and restoring keeps the clip,
// and any transform that the painter leaves behind, out of the next cell.
void drawCell(cairo_t* context, const Picture& picture, const PixelRect& cell) {
    cairo_save(context);
    cairo_translate(context, cell.x, cell.y);
    cairo_set_source_rgba(context, 0, 0, 0, 0.7);
    cairo_move_to(context, 0, picture.height + kCaptionHeight - 1);
    cairo_show_text(context, captionOf(picture, cell.width).c_str());
    // Showing text leaves a current point, which must not become part of the rectangle.
    cairo_new_path(context);
    cairo_rectangle(context, 0, 0, picture.width, picture.height);
    cairo_set_source_rgba(context, 0, 0, 0, 0.05);
    // Keeps the rectangle, which then serves as the clip.
    cairo_fill_preserve(context);
    cairo_clip(context);
    picture.paint(context);
    cairo_restore(context);
}

}  // namespace

Image drawOverview(const std::vector<Picture>& pictures, const OverviewStyle& style) {
    constexpr int kLeastCellWidth = 24;
    std::vector<PixelRect> cells;
    int x = kMargin;
    int y = kMargin;
    int height = kMargin;
    for (const Picture& picture : pictures) {
        const int width = std::max(picture.width, kLeastCellWidth);
        // A picture wider than the sheet gets a row to itself and runs off the right edge.
        if (x + width > style.width) {
            x = kMargin;
            // `height` already lies below the tallest cell so far, with its caption and margin.
            y = height;
        }
        cells.push_back({x, y, width, picture.height});
        x += width + kMargin;
        height = std::max(height, y + picture.height + kCaptionHeight + kMargin);
    }

    const std::string ground =
        fmt::format(R"(<rect width="100%" height="100%" fill="{}"/>)", escapeXml(style.ground));
    const std::string viewBox = fmt::format("0 0 {} {}", style.width, height);
    Image image(style.width * style.pixelsPerPoint, height * style.pixelsPerPoint);
    image.draw([&](cairo_t* context) {
        cairo_scale(context, style.pixelsPerPoint, style.pixelsPerPoint);
        // The ground goes through SVG so that any SVG colour works.
        Picture::fromSvg("", style.width, height, wrapSvg(ground, viewBox), {}).paint(context);
        cairo_set_font_size(context, kFontSize);
        for (size_t index = 0; index < pictures.size(); ++index)
            drawCell(context, pictures[index], cells[index]);
    });
    return image;
}

}  // namespace bake
