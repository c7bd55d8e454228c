/*
 * Turns a file into a texture and a texture into a frame; the frame sets the content size and is
 * what gets drawn.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/Canvas.h"
#include "engine/render/TextureCache.h"

namespace engine {

bool Sprite::init() {
    setAnchor({0.5F, 0.5F});
    return true;
}

bool Sprite::init(std::string_view file) {
    return init(textureCache().load(file));
}

bool Sprite::init(Texture* texture) {
    return init(make<SpriteFrame>(texture).get());
}

bool Sprite::init(SpriteFrame* shown) {
    setFrame(shown);
    // Fails on a null frame, and anchors the sprite at its centre otherwise.
    return shown != nullptr && init();
}

void Sprite::setFrame(SpriteFrame* value) {
    if (!value) return;
    frame = value;
    setContentSize(frame->getSize());
}

void Sprite::draw(Canvas& canvas, const Transform& nodeToWorld, float shownOpacity) {
    if (!frame) return;
    const Size size = frame->getSize();
    // Mirrors about the origin, then shifts back into the box: at width 100, x 30 becomes -30,
    // then 70.
    const Transform flip{{isFlippedX ? -1.0F : 1.0F, 0},
                         {0, isFlippedY ? -1.0F : 1.0F},
                         {isFlippedX ? size.width : 0, isFlippedY ? size.height : 0}};
    canvas.drawFrame(*frame, nodeToWorld * flip, {getColour(), shownOpacity, blendMode});
}

}  // namespace engine
