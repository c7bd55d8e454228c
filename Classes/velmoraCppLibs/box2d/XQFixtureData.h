// The material, collision filter and shapes of one fixture of a body record.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "velmoraCppLibs/box2d/XQShapeData.h"

using XQShapeDataVec = std::vector<engine::Retained<XQShapeData>>;

// Gathers what is needed to build one fixture: plain values with usable defaults, and a list of
// shape records that it keeps alive. The shape type tells how that list is to be read.
class XQFixtureData : public engine::Object {
public:
    static XQFixtureData* create() { return engine::create<XQFixtureData>(); }
    bool init() { return true; }

    float getDensity() const { return density; }
    void setDensity(float value) { density = value; }
    float getFriction() const { return friction; }
    void setFriction(float value) { friction = value; }
    float getRestitution() const { return restitution; }
    void setRestitution(float value) { restitution = value; }
    // Box2D keeps category and mask in 16 bits, so higher bits set here would be lost there.
    int getCategoryBits() const { return categoryBits; }
    void setCategoryBits(int value) { categoryBits = value; }
    int getMaskBits() const { return maskBits; }
    void setMaskBits(int value) { maskBits = value; }
    int getGroupIndex() const { return groupIndex; }
    void setGroupIndex(int value) { groupIndex = value; }
    int getIndex() const { return index; }
    void setIndex(int value) { index = value; }
    bool getIsSensor() const { return isSensor; }
    void setIsSensor(bool value) { isSensor = value; }
    void* getUserData() const { return userData; }
    void setUserData(void* value) { userData = value; }
    const std::string& getShapeType() const { return shapeType; }
    void setShapeType(const std::string& value) { shapeType = value; }
    // The list has no setter; it is filled in place through this reference.
    XQShapeDataVec& getShapeDataVec() { return shapeDataVec; }
    const XQShapeDataVec& getShapeDataVec() const { return shapeDataVec; }

private:
    // Gives the fixture mass; Box2D's own default of zero would add none.
    float density = 1;
    float friction = 0.3F;
    float restitution = 0.3F;
    int categoryBits = 1;
    // Accepts all 16 categories, so two fixtures left at the defaults collide.
    int maskBits = 0xFFFF;
    // Zero leaves the choice to category and mask. Fixtures sharing a positive group always
    // collide, and those sharing a negative one never do.
    int groupIndex = 0;
    int index = 0;  // Its place among the fixtures of its body record.
    bool isSensor = false;
    void* userData = nullptr;  // For the owner; never passed to Box2D.
    std::string shapeType;     // "edge", "polygon", "circle" or "box".
    // For an edge or polygon each entry is one point, so their order matters.
    XQShapeDataVec shapeDataVec;
};
