// Where one sprite stands in one frame of a clip.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

class XQPropData : public engine::Object {
public:
    bool init() { return true; }

    engine::Vec2 getPosition() const { return position; }
    void setPosition(engine::Vec2 value) { position = value; }
    float getRotation() const { return rotation; }
    void setRotation(float value) { rotation = value; }

private:
    engine::Vec2 position;  // From the clip's position, in pixels at clip scale 1.
    float rotation = 0;     // Degrees, clockwise.
};
