// A text shaped in any script, ready to be measured and painted. Sizes are in pixels.
#pragma once

#include <string>
#include <vector>

#include <cairo.h>

#include "engine/core/Colour.h"
#include "engine/core/Geometry.h"

using PangoLayout = struct _PangoLayout;

namespace engine {

// A wrapped paragraph runs the way of its first letter that has one, on every line. Japanese and Korean keep
// their words whole: a line breaks at a space, at a zero-width space (U+200B), which a Japanese text puts
// between its phrases, or after closing punctuation. Chinese breaks between any two characters, as it may.
struct TextStyle {
    float size = 16;
    bool isBold = false;
    float wrapWidth = 0;   // Lines are broken to this width and centred in it; 0 for one line.
    std::string fontPath;  // Empty for the system's sans.
};

class TextLayout {
public:
    TextLayout(const std::string& text, const TextStyle& style);
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;
    ~TextLayout();

    Size getSize() const;
    void paint(cairo_t* context, Vec2 topLeft, Rgb colour) const;

    // How the text was laid out: each line's own text, whether it runs right to left, and where the
    // character that starts at a byte of the text stands, in pixels from the top left.
    struct Line {
        std::string text;
        bool isRightToLeft = false;
    };
    std::vector<Line> getLines() const;
    Rect getCharacterBox(std::size_t byte) const;

private:
    PangoLayout* layout;
};

}  // namespace engine
