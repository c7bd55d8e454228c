#include "bake/texts/Typesetter.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include <pango/pangocairo.h>

#include "bake/core/Text.h"

namespace bake {
namespace {

// Texts are shaped this large and scaled down as outlines, so that all densities agree.
constexpr double kShapingSize = 256;

// Shares of the type size.
constexpr double kLinePitch = 1.25;
constexpr double kMiddleAboveBaseline = 0.35;

// A long text is first narrowed, then made smaller, and beyond that refused.
constexpr double kNarrowest = 0.88;
constexpr double kSmallest = 0.66;

constexpr double kMargin = 0.5;  // Points kept clear for the smoothed edge.
constexpr double kRimOpacity = 0.72;

using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

Canvas createScratchCanvas() {
    // Unbounded, as Cairo drops the glyphs that lie far outside a surface.
    cairo_surface_t* surface = cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr);
    Canvas canvas(cairo_create(surface), cairo_destroy);
    cairo_surface_destroy(surface);
    return canvas;
}

// Without a way, a line runs the way of its first letter that has one.
PangoLayout* createLayout(cairo_t* canvas, std::string_view line, bool isBold, const Language& language,
                          PangoDirection way = PANGO_DIRECTION_NEUTRAL) {
    PangoLayout* layout = pango_cairo_create_layout(canvas);
    pango_context_set_language(pango_layout_get_context(layout),
                               pango_language_from_string(language.code.c_str()));
    if (way != PANGO_DIRECTION_NEUTRAL) {
        pango_context_set_base_dir(pango_layout_get_context(layout), way);
        pango_layout_set_auto_dir(layout, FALSE);
    }
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, language.font.c_str());
    pango_font_description_set_weight(font, isBold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(font, kShapingSize * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    pango_layout_set_text(layout, line.data(), static_cast<int>(line.size()));
    return layout;
}

// The way of the whole text, which each of its lines takes, as the lines of one paragraph do: in Arabic, a
// line that begins with a name in Latin letters still runs right to left. The lines are laid out one by one.
PangoDirection findWay(cairo_t* canvas, const std::string& text, const Language& language) {
    std::string paragraph = text;
    for (std::size_t bar = paragraph.find('|'); bar != std::string::npos; bar = paragraph.find('|', bar)) {
        paragraph.replace(bar, 1, "\u2028");  // A line separator, which keeps one paragraph.
    }
    PangoLayout* layout = createLayout(canvas, paragraph, true, language);
    const PangoDirection way =
        pango_layout_line_get_resolved_direction(pango_layout_get_line_readonly(layout, 0));
    g_object_unref(layout);
    return way;
}

// Adds the line's outlines, centred on x = 0. False when the fonts lack a glyph.
bool traceLine(cairo_t* canvas, std::string_view line, double baseline, const Language& language,
               PangoDirection way) {
    PangoLayout* layout = createLayout(canvas, line, true, language, way);

    PangoRectangle ink;
    pango_layout_get_pixel_extents(layout, &ink, nullptr);
    cairo_move_to(canvas, -ink.x - ink.width / 2.0,
                  baseline - pango_units_to_double(pango_layout_get_baseline(layout)));
    pango_cairo_layout_path(canvas, layout);
    const bool isComplete = pango_layout_get_unknown_glyphs_count(layout) == 0;
    g_object_unref(layout);
    return isComplete;
}

// The outlines of a text about the middle of its lines, y down.
struct Outlines {
    std::shared_ptr<cairo_path_t> path;
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

std::optional<Outlines> trace(const std::string& text, const Language& language) {
    const Canvas canvas = createScratchCanvas();
    const std::vector<std::string_view> lines = split(text, '|');
    const PangoDirection way = findWay(canvas.get(), text, language);
    double baseline = kMiddleAboveBaseline - kLinePitch * static_cast<double>(lines.size() - 1) / 2;
    for (const std::string_view line : lines) {
        if (!traceLine(canvas.get(), line, baseline * kShapingSize, language, way)) return std::nullopt;
        baseline += kLinePitch;
    }
    Outlines outlines{{cairo_copy_path(canvas.get()), cairo_path_destroy}};
    cairo_path_extents(canvas.get(), &outlines.left, &outlines.top, &outlines.right, &outlines.bottom);
    return outlines;
}

void fill(cairo_t* context, const TextBox& box) {
    const auto channel = [&](int shift) { return (box.colour >> shift & 0xFF) / 255.0; };
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    if (box.rim > 0) {
        cairo_set_source_rgba(context, 0.17, 0.11, 0.1, kRimOpacity);
        cairo_set_line_width(context, box.weight + 2 * box.rim);
        cairo_stroke_preserve(context);
    }
    cairo_set_source_rgb(context, channel(16), channel(8), channel(0));
    cairo_set_line_width(context, box.weight);
    cairo_fill_preserve(context);
    cairo_stroke(context);
}

}  // namespace

double measureLine(const std::string& text, double size, bool isBold, const Language& language) {
    const Canvas canvas = createScratchCanvas();
    PangoLayout* layout = createLayout(canvas.get(), text, isBold, language);
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    g_object_unref(layout);
    return pango_units_to_double(logical.width) * size / kShapingSize;
}

std::variant<Picture, Complaint> typeset(const std::string& text, const TextBox& box,
                                         const Language& language) {
    const std::optional<Outlines> outlines = trace(text, language);
    if (!outlines) return Complaint{"no installed font has all of its glyphs"};

    const double edge = kMargin + box.weight / 2 + box.rim;
    const double wanted = box.size / kShapingSize;
    const double toFitWidth = (box.width - 2 * edge) / (outlines->right - outlines->left);
    const double toFitHeight = (box.height - 2 * edge) / (outlines->bottom - outlines->top);
    const double scaleY = std::min({wanted, toFitWidth / kNarrowest, toFitHeight});
    const double scaleX = std::min(scaleY, toFitWidth);
    if (scaleY < wanted * kSmallest) return Complaint{"it is too long for " + box.holder};

    const double inkWidth = (outlines->right - outlines->left) * scaleX;
    Picture picture{.width = std::min(static_cast<int>(std::ceil(inkWidth + 2 * edge)), box.width),
                    .height = box.height};

    // The lines stand in the middle, unless tall letters or long tails would then be cut off.
    const double x = picture.width / 2.0;
    const double y = std::min(std::max(box.height / 2.0, edge - outlines->top * scaleY),
                              box.height - edge - outlines->bottom * scaleY);
    picture.paint = [=, path = outlines->path](cairo_t* context) {
        cairo_save(context);
        cairo_translate(context, x, y);
        cairo_scale(context, scaleX, scaleY);
        cairo_append_path(context, path.get());
        cairo_restore(context);
        fill(context, box);
        return true;
    };
    return picture;
}

}  // namespace bake
