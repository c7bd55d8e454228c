#include "engine/render/gl/TextLayout.h"

#include <fontconfig/fontconfig.h>
// This one needs the one above.
#include <fontconfig/fcfreetype.h>
#include <pango/pangocairo.h>

namespace engine {
namespace {

// Makes a font file known and returns its family.
std::string familyOf(const std::string& fontPath) {
    std::string family = "Noto Sans, Sans";
    const auto* file = reinterpret_cast<const FcChar8*>(fontPath.c_str());
    if (fontPath.empty() || !FcConfigAppFontAddFile(nullptr, file)) return family;

    int faces = 0;
    if (FcPattern* pattern = FcFreeTypeQuery(file, 0, nullptr, &faces)) {
        FcChar8* name = nullptr;
        if (FcPatternGetString(pattern, FC_FAMILY, 0, &name) == FcResultMatch) {
            family = reinterpret_cast<const char*>(name);
        }
        FcPatternDestroy(pattern);
    }
    pango_cairo_font_map_set_default(nullptr);  // The next one sees the new font.
    return family;
}

}  // namespace

TextLayout::TextLayout(const std::string& text, const TextStyle& style) {
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, familyOf(style.fontPath).c_str());
    pango_font_description_set_weight(font, style.isBold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(font, style.size * PANGO_SCALE);

    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    layout = pango_layout_new(context);
    g_object_unref(context);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);

    if (style.wrapWidth > 0) {
        pango_layout_set_width(layout, pango_units_from_double(style.wrapWidth));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
    }
    pango_layout_set_text(layout, text.c_str(), -1);
}

TextLayout::~TextLayout() {
    g_object_unref(layout);
}

Size TextLayout::getSize() const {
    int width = 0;
    int height = 0;
    pango_layout_get_pixel_size(layout, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void TextLayout::paint(cairo_t* context, Vec2 topLeft, Rgb colour) const {
    cairo_set_source_rgb(context, colour.r / 255.0, colour.g / 255.0, colour.b / 255.0);
    cairo_move_to(context, topLeft.x, topLeft.y);
    pango_cairo_show_layout(context, layout);
}

}  // namespace engine
