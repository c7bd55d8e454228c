// A text shaped in any script, ready to be measured and painted. Sizes are in pixels.
#pragma once

#include <string>

#include <cairo.h>

#include "engine/core/Colour.h"
#include "engine/core/Geometry.h"

using PangoLayout = struct _PangoLayout;

namespace engine {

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

private:
    PangoLayout* layout;
};

}  // namespace engine
