// A picture within a texture: all of it, or one trimmed piece of a sheet.
#pragma once

#include <string>

#include "engine/render/Texture.h"

namespace engine {

class SpriteFrame : public Object {
public:
    // The whole texture; null without one.
    static SpriteFrame* create(Texture* whole) { return engine::create<SpriteFrame>(whole); }
    bool init(Texture* whole);

    // In pixels from the top left: where the piece lies in the sheet, where in the untrimmed
    // picture, and that picture's size.
    bool init(std::string frameName, Texture* sheet, Rect piece, Vec2 offset, Size untrimmed);

    // Its name in the sheet, or the texture's file.
    const std::string& getName() const { return name; }
    Texture* getTexture() const { return texture; }

    // Points, untrimmed.
    Size getSize() const { return size; }

    // The part of the size that has pixels, and where those lie in the texture (0 to 1, from the top).
    const Rect& getDrawnRect() const { return drawnRect; }
    const Rect& getTexelRect() const { return texelRect; }

private:
    std::string name;
    Retained<Texture> texture;
    Size size;
    Rect drawnRect;
    Rect texelRect;
};

}  // namespace engine
