// One line of text in a font, white until it is given a colour.
#pragma once

#include <string>

#include "engine/scene/Sprite.h"

namespace engine {

class Label : public Sprite {
public:
    // The size is in points. Without the font file, the system's bold sans is used.
    static Label* create(std::string line, std::string_view fontFile, float size) {
        return engine::create<Label>(std::move(line), fontFile, size);
    }
    bool init(std::string line, std::string_view fontFile, float size);

    const std::string& getText() const { return text; }

private:
    std::string text;
};

}  // namespace engine
