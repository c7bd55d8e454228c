/*
 * Turns Box2D's debug callbacks into lines on a canvas. drawWorld sets the canvas and the
 * transform from metres, then world.DebugDraw calls back into the overrides. Polygons, circles,
 * axes and points all come down to DrawSegment, which alone converts coordinates and colours and
 * touches the canvas. The overrides therefore work only while drawWorld runs.
 */
#include "GLES-Render.h"

#include <array>
#include <cstdint>

#include <box2d/b2_world.h>

#include "engine/render/Canvas.h"

void GLESDebugDraw::drawWorld(b2World& world, engine::Canvas& target, const engine::Transform& layerToWorld) {
    canvas = &target;
    toWorld = layerToWorld * engine::Transform{.xAxis = {pixelsPerMetre, 0}, .yAxis = {0, pixelsPerMetre}};
    world.DebugDraw();
    canvas = nullptr;
}

void GLESDebugDraw::DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& colour) {
    const auto place = [this](b2Vec2 point) { return toWorld.apply(engine::Vec2{point.x, point.y}); };
    // Cuts off the fraction, so 0.5 gives 127; shares must lie between 0 and 1 to fit the byte.
    const auto byte = [](float share) { return static_cast<std::uint8_t>(share * 255); };
    canvas->drawLine(place(from), place(to),
                     {byte(colour.r), byte(colour.g), byte(colour.b), byte(colour.a)});
}

void GLESDebugDraw::DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& colour) {
    // The modulo closes the outline: with 4 vertices the last edge runs from vertex 3 to vertex 0.
    for (int32 i = 0; i < count; ++i) DrawSegment(vertices[i], vertices[(i + 1) % count], colour);
}

void GLESDebugDraw::DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& colour) {
    DrawPolygon(vertices, count, colour);
}

void GLESDebugDraw::DrawCircle(const b2Vec2& centre, float radius, const b2Color& colour) {
    constexpr int kCorners = 20;
    std::array<b2Vec2, kCorners> corners{};
    // Corners lie 360 / 20 = 18 degrees apart, so corner 5 is a quarter turn from corner 0.
    for (int i = 0; i < kCorners; ++i)
        corners[i] = centre + radius * b2Rot(2 * b2_pi * i / kCorners).GetXAxis();
    DrawPolygon(corners.data(), kCorners, colour);
}

void GLESDebugDraw::DrawSolidCircle(const b2Vec2& centre, float radius, const b2Vec2& axis,
                                    const b2Color& colour) {
    DrawCircle(centre, radius, colour);
    DrawSegment(centre, centre + radius * axis, colour);  // A spoke, to show it rolling.
}

void GLESDebugDraw::DrawTransform(const b2Transform& transform) {
    constexpr float kAxisMetres = 0.5F;
    DrawSegment(transform.p, b2Mul(transform, b2Vec2{kAxisMetres, 0}), {1, 0, 0});
    DrawSegment(transform.p, b2Mul(transform, b2Vec2{0, kAxisMetres}), {0, 1, 0});
}

void GLESDebugDraw::DrawPoint(const b2Vec2& point, float size, const b2Color& colour) {
    // The size is a diameter in pixels: 8 at 32 pixels per metre becomes a radius of 0.125 metres.
    DrawCircle(point, size / 2 / pixelsPerMetre, colour);
}
