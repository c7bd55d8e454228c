// One point or one primitive of a fixture record, in pixels and degrees.
#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

class XQShapeData : public engine::Object {
public:
    static XQShapeData* create() { return engine::create<XQShapeData>(); }
    bool init() { return true; }

    engine::Vec2 getPosition() const { return position; }
    void setPosition(engine::Vec2 value) { position = value; }
    engine::Size getSize() const { return size; }
    void setSize(engine::Size value) { size = value; }
    float getRadius() const { return radius; }
    void setRadius(float value) { radius = value; }
    float getAngle() const { return angle; }
    void setAngle(float value) { angle = value; }
    const std::string& getMode() const { return mode; }
    void setMode(const std::string& value) { mode = value; }

private:
    engine::Vec2 position;  // A vertex, an edge point, or the centre of a circle or box.
    engine::Size size;
    float radius = 0;
    float angle = 0;
    std::string mode = "anchor";  // Of an edge point: "anchor", or "control" for a Bézier control point.
};
