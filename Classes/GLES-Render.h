// Shows the shapes and joints of a Box2D world as outlines, through the engine's lines.
#pragma once

#include <box2d/b2_draw.h>

#include "engine/core/Geometry.h"

class b2World;

namespace engine {
class Canvas;
}

class GLESDebugDraw : public b2Draw {
public:
    explicit GLESDebugDraw(float pixelsPerMetre) : pixelsPerMetre(pixelsPerMetre) {}

    // The world must have this object as its debug renderer.
    void drawWorld(b2World& world, engine::Canvas& target, const engine::Transform& layerToWorld);

private:
    void DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& colour) override;
    void DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& colour) override;
    void DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& colour) override;
    void DrawCircle(const b2Vec2& centre, float radius, const b2Color& colour) override;
    void DrawSolidCircle(const b2Vec2& centre, float radius, const b2Vec2& axis,
                         const b2Color& colour) override;
    void DrawTransform(const b2Transform& transform) override;
    void DrawPoint(const b2Vec2& point, float size, const b2Color& colour) override;

    float pixelsPerMetre;
    engine::Canvas* canvas = nullptr;  // Only during drawWorld.
    engine::Transform toWorld;
};
