/*
 * Shows a line of text as a sprite whose texture is made at size times content scale: 20 at scale
 * 2 gives 40 pixels.
 */
#include "engine/scene/Label.h"

#include "engine/io/Files.h"
#include "engine/scene/Director.h"

namespace engine {

bool Label::init(std::string line, std::string_view fontFile, float size) {
    text = std::move(line);
    const float pixels = size * director().getContentScale();
    return Sprite::init(Texture::create(renderer().createText(text, files().find(fontFile), pixels)));
}

}  // namespace engine
