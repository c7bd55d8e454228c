// One placed item of a map or assemble file.
#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

// Holds the placement of one item, together with the identifiers that link it to its body record
// and to the joints and motions that name it. The setters store what they are given without
// checks.
class XQDisplayData : public engine::Object {
public:
    static XQDisplayData* create() { return engine::create<XQDisplayData>(); }
    bool init() { return true; }

    int getDeep() const { return deep; }
    void setDeep(int value) { deep = value; }
    float getRotation() const { return rotation; }
    void setRotation(float value) { rotation = value; }
    // A reference into this object: it shows later changes and must not outlive the object.
    const std::string& getDisplayID() const { return displayID; }
    void setDisplayID(const std::string& value) { displayID = value; }
    const std::string& getBodyID() const { return bodyID; }
    void setBodyID(const std::string& value) { bodyID = value; }
    const std::string& getType() const { return type; }
    void setType(const std::string& value) { type = value; }
    const std::string& getImagePath() const { return imagePath; }
    void setImagePath(const std::string& value) { imagePath = value; }
    engine::Vec2 getPosition() const { return position; }
    void setPosition(engine::Vec2 value) { position = value; }

private:
    int deep = 0;
    // Box2D turns the other way and in radians, so this goes through toBodyAngle first: 90 becomes
    // about -1.57.
    float rotation = 0;     // Degrees, clockwise.
    std::string displayID;  // Joints and motions name the item by it.
    std::string bodyID;     // The key of its body record.
    std::string type;
    std::string imagePath;
    engine::Vec2 position;
};
