// A level map or an assemble file: placed items, joints, motions and backgrounds, in file order.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "velmoraCppLibs/box2d/XQDisplayData.h"
#include "velmoraCppLibs/box2d/XQJointData.h"
#include "velmoraCppLibs/box2d/XQMotionData.h"

// Gathers everything read from one map or assemble file and keeps its records alive through
// retained pointers. The collections have no setters: a loader fills them in place through the
// mutable getters, and readers use the constant ones. Joints and motions refer to items by display
// identifier, so removing or renaming an item leaves them as they were.
class XQMapData : public engine::Object {
public:
    static XQMapData* create() { return engine::create<XQMapData>(); }
    bool init() { return true; }

    float getX() const { return x; }
    void setX(float value) { x = value; }
    float getY() const { return y; }
    void setY(float value) { y = value; }
    float getWidth() const { return width; }
    void setWidth(float value) { width = value; }
    float getHeight() const { return height; }
    void setHeight(float value) { height = value; }
    std::vector<engine::Retained<XQDisplayData>>& getDisplayDataVec() { return displayDataVec; }
    // The reference is to the map's own list, so it must not outlive the map.
    const std::vector<engine::Retained<XQDisplayData>>& getDisplayDataVec() const { return displayDataVec; }
    std::vector<engine::Retained<XQJointData>>& getJointDataVec() { return jointDataVec; }
    const std::vector<engine::Retained<XQJointData>>& getJointDataVec() const { return jointDataVec; }
    std::vector<engine::Retained<XQMotionData>>& getMotionDataVec() { return motionDataVec; }
    const std::vector<engine::Retained<XQMotionData>>& getMotionDataVec() const { return motionDataVec; }
    std::map<std::string, std::string>& getBgImageMp() { return bgImageMp; }
    const std::map<std::string, std::string>& getBgImageMp() const { return bgImageMp; }

private:
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    // Keeps the order in which items were added.
    std::vector<engine::Retained<XQDisplayData>> displayDataVec;
    std::vector<engine::Retained<XQJointData>> jointDataVec;
    std::vector<engine::Retained<XQMotionData>> motionDataVec;
    // Iterates in the order of its keys, not of insertion, and holds one value for each key.
    std::map<std::string, std::string> bgImageMp;
};
