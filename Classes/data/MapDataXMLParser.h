// Reads a day's map into the tables' map list or, given a key, a creature's assemble file into their
// assemble table. A file that cannot be read leaves an empty record there.
#pragma once

#include <utility>

#include "velmoraCppLibs/box2d/XQMapData.h"
#include "velmoraCppLibs/data/XQXMLParser.h"

class GameTables;

class MapDataXMLParser : public XQXMLParser {
public:
    bool init(GameTables& tables) {
        filled = &tables;
        return true;
    }

    const std::string& getAssembleKey() const { return assembleKey; }
    void setAssembleKey(std::string key) { assembleKey = std::move(key); }

private:
    void readStart() override;
    void readEnd() override;
    void nodeStart(const std::string& name, const Attributes& attributes) override;

    void readMap(const Attributes& attributes);
    engine::Retained<XQDisplayData> readItem(const Attributes& attributes) const;
    engine::Retained<XQJointData> readJoint(const Attributes& attributes) const;
    void readMotor(XQJointData& joint, const Attributes& attributes) const;
    void checkRange(float lower, float upper) const;
    static engine::Retained<XQMotionData> readMotion(const Attributes& attributes);

    GameTables* filled = nullptr;
    std::string assembleKey;
    engine::Retained<XQMapData> currentMapData;
};
