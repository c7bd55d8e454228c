// A node that shows a picture, anchored at its centre.
#pragma once

#include <string_view>

#include "engine/render/BlendMode.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite : public Node {
public:
    // An empty sprite has size 0. The others are null when their picture is missing.
    static Sprite* create() { return engine::create<Sprite>(); }
    static Sprite* create(std::string_view file) { return engine::create<Sprite>(file); }
    static Sprite* create(Texture* texture) { return engine::create<Sprite>(texture); }
    static Sprite* create(SpriteFrame* shown) { return engine::create<Sprite>(shown); }
    bool init();
    bool init(std::string_view file);
    bool init(Texture* texture);
    bool init(SpriteFrame* shown);

    // Takes the frame's size. A null frame keeps the old picture.
    void setFrame(SpriteFrame* value);
    SpriteFrame* getFrame() const { return frame; }
    Texture* getTexture() const { return frame ? frame->getTexture() : nullptr; }

    // Mirrors the picture inside its box; the box and the children stay where they are.
    void setFlippedX(bool value) { isFlippedX = value; }
    void setFlippedY(bool value) { isFlippedY = value; }

    void setBlendMode(BlendMode value) { blendMode = value; }

protected:
    void draw(Canvas& canvas, const Transform& nodeToWorld, float shownOpacity) override;

private:
    Retained<SpriteFrame> frame;
    BlendMode blendMode = BlendMode::premultiplied;
    bool isFlippedX = false;
    bool isFlippedY = false;
};

}  // namespace engine
