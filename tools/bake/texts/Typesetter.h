// Shapes a text and fits it to its box.
#pragma once

#include <string>
#include <variant>

#include "bake/pictures/Picture.h"

namespace bake {

// Lengths are points.
struct TextBox {
    int width = 0;                   // The most that a picture may have; it is cut to its text.
    std::string holder = "its box";  // What the width leaves room in, for complaints.
    int height = 0;
    double size = 0;
    double weight = 0;  // Added to every stroke.
    double rim = 0;     // A dark edge, which keeps pale letters readable on a bright ground.
    unsigned colour = 0xFFFFFF;
    bool isLowered = false;  // Listed for the game to draw a little lower.
};

struct Language {
    std::string code;
    std::string font;  // Families, the first preferred.
};

struct Complaint {
    std::string reason;
};

// The width in points of one line, as the game's own text drawing lays it out: the system alerts' texts.
double measureLine(const std::string& text, double size, bool isBold, const Language& language);

// "|" breaks the line. The picture has its size and painter, but no name.
std::variant<Picture, Complaint> typeset(const std::string& text, const TextBox& box,
                                         const Language& language);

}  // namespace bake
