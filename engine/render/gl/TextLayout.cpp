/*
 * Shapes a text with Pango and paints it through cairo. The constructor does all the setup: it
 * makes the font file known, describes the font, sets the wrapping and hands over the text. The
 * other methods only read the one PangoLayout that results, which the object owns until its
 * destructor. Positions in the text are byte offsets into its UTF-8, for the word-keeping
 * attributes as for getCharacterBox.
 */
#include "engine/render/gl/TextLayout.h"

#include <fontconfig/fontconfig.h>
// This one needs the one above.
#include <fontconfig/fcfreetype.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace engine {
namespace {

// Makes a font file known and returns its family.
std::string familyOf(const std::string& fontPath) {
    std::string family = "Noto Sans, Sans";
    const auto* file = reinterpret_cast<const FcChar8*>(fontPath.c_str());
    // Pango reads the fallback as a list of families in order of preference; an empty path or a
    // file that Fontconfig refuses ends here with it.
    if (fontPath.empty() || !FcConfigAppFontAddFile(nullptr, file)) return family;

    int faces = 0;
    // Only face 0 is asked, so a collection goes by its first face.
    if (FcPattern* pattern = FcFreeTypeQuery(file, 0, nullptr, &faces)) {
        FcChar8* name = nullptr;
        if (FcPatternGetString(pattern, FC_FAMILY, 0, &name) == FcResultMatch) {
            // The name belongs to the pattern, so it is copied before the pattern is destroyed.
            family = reinterpret_cast<const char*>(name);
        }
        FcPatternDestroy(pattern);
    }
    pango_cairo_font_map_set_default(nullptr);  // The next one sees the new font.
    return family;
}

// Closing punctuation, after which Japanese and Korean may break.
bool isClosingMark(gunichar letter) {
    constexpr std::u32string_view kMarks = U"、。，．！？）」』】〕・,.!?:;)";
    return kMarks.find(static_cast<char32_t>(letter)) != std::u32string_view::npos;
}

bool isBreakingSpace(gunichar letter) {
    return letter == ' ' || letter == 0x200B;
}

// Kana or Hangul: a text of a language whose words are kept whole.
bool keepsWordsWhole(const std::string& text) {
    for (const char* at = text.c_str(); *at != 0; at = g_utf8_next_char(at)) {
        const GUnicodeScript script = g_unichar_get_script(g_utf8_get_char(at));
        // Han alone does not decide, as Chinese uses it too: 東京 gives false, 東京の true.
        if (script == G_UNICODE_SCRIPT_HIRAGANA || script == G_UNICODE_SCRIPT_KATAKANA ||
            script == G_UNICODE_SCRIPT_HANGUL) {
            return true;
        }
    }
    return false;
}

// No line breaks inside a word: between two places where a break is allowed.
void keepWordsWhole(PangoLayout* layout, const std::string& text) {
    PangoAttrList* attributes = pango_attr_list_new();
    const auto keep = [&](std::size_t from, std::size_t to) {
        // Nothing is left to keep when the text is empty or ends in a space or mark.
        if (to <= from) return;
        PangoAttribute* whole = pango_attr_allow_breaks_new(FALSE);
        whole->start_index = static_cast<guint>(from);
        whole->end_index = static_cast<guint>(to);
        pango_attr_list_insert(attributes, whole);
    };
    std::size_t wordStart = 0;
    for (const char* at = text.c_str(); *at != 0;) {
        const gunichar letter = g_utf8_get_char(at);
        at = g_utf8_next_char(at);
        const auto end = static_cast<std::size_t>(at - text.c_str());
        if (isBreakingSpace(letter) || isClosingMark(letter)) {
            // The space or mark stays in the run it ends, so the break falls after it: in "あい う",
            // at 3 bytes a kana, the runs are 0 to 7 and 7 to 10.
            keep(wordStart, end);
            wordStart = end;
        }
    }
    keep(wordStart, text.size());
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
}

}  // namespace

TextLayout::TextLayout(const std::string& text, const TextStyle& style) {
    PangoFontDescription* font = pango_font_description_new();
    // familyOf has to run before the font map is fetched below, since it resets the default map
    // when it adds a font.
    pango_font_description_set_family(font, familyOf(style.fontPath).c_str());
    pango_font_description_set_weight(font, style.isBold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    // Absolute, so in pixels and not in points, which would scale with the resolution: 16 becomes
    // 16 * 1024 Pango units.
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
        if (keepsWordsWhole(text)) keepWordsWhole(layout, text);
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

std::vector<TextLayout::Line> TextLayout::getLines() const {
    std::vector<Line> lines;
    const char* text = pango_layout_get_text(layout);
    for (GSList* item = pango_layout_get_lines_readonly(layout); item != nullptr; item = item->next) {
        auto* line = static_cast<PangoLayoutLine*>(item->data);
        // Start and length are in bytes, and a line end belongs to neither line: "ab\ncd" gives 0
        // and 2, then 3 and 2.
        lines.push_back({std::string(text + line->start_index, static_cast<std::size_t>(line->length)),
                         pango_layout_line_get_resolved_direction(line) == PANGO_DIRECTION_RTL});
    }
    return lines;
}

Rect TextLayout::getCharacterBox(std::size_t byte) const {
    PangoRectangle box;
    pango_layout_index_to_pos(layout, static_cast<int>(byte), &box);
    // A character of a right-to-left run is measured from its right edge.
    const double left = pango_units_to_double(std::min(box.x, box.x + box.width));
    // At 1024 units to the pixel, an x of 20480 and a width of -10240 give a left of 10 and a
    // width of 10.
    return {static_cast<float>(left), static_cast<float>(pango_units_to_double(box.y)),
            static_cast<float>(pango_units_to_double(std::abs(box.width))),
            static_cast<float>(pango_units_to_double(box.height))};
}

void TextLayout::paint(cairo_t* context, Vec2 topLeft, Rgb colour) const {
    cairo_set_source_rgb(context, colour.r / 255.0, colour.g / 255.0, colour.b / 255.0);
    cairo_move_to(context, topLeft.x, topLeft.y);
    pango_cairo_show_layout(context, layout);
}

}  // namespace engine
