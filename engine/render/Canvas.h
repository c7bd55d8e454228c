// What nodes draw on. It gathers neighbours with the same texture and blending into one batch.
#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class SpriteFrame;

class Canvas {
public:
    struct Style {
        Rgb tint = kWhite;
        float opacity = 1;
        BlendMode blendMode = BlendMode::premultiplied;
    };

    // Draws on the renderer's present target, inside `area`, which is in its pixels.
    Canvas(const Transform& worldToPixels, const Rect& area);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas() { flush(); }

    void drawFrame(const SpriteFrame& frame, const Transform& toWorld, const Style& style);
    void fillRect(const Rect& rect, const Transform& toWorld, Rgb colour, float opacity);

    // One pixel wide, between world points.
    void drawLine(Vec2 from, Vec2 to, Rgba colour);

    // Narrows what is drawn to a rectangle in world points, until the matching pop.
    void pushClip(const Rect& world);
    void popClip();

private:
    void addQuad(const Rect& rect, const Transform& toTarget, const Rect& texels, Rgba colour);
    void use(const DrawState& wanted);
    void flush();

    Transform toPixels;
    std::vector<Rect> clips;
    DrawState state;
    std::vector<Vertex> vertices;
};

}  // namespace engine
