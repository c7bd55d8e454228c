// Reads a day's map into the game's map list or, given a key, a creature's assemble file into the
// assemble table. A file that cannot be read leaves an empty record there.
#pragma once

#include <utility>

#include "velmoraCppLibs/box2d/XQMapData.h"
#include "velmoraCppLibs/data/XQXMLParser.h"

class MapDataXMLParser : public XQXMLParser {
public:
    static MapDataXMLParser* create() { return engine::create<MapDataXMLParser>(); }

    const std::string& getAssembleKey() const { return assembleKey; }
    void setAssembleKey(std::string key) { assembleKey = std::move(key); }

private:
    void readStart() override;
    void readEnd() override;
    void nodeStart(const std::string& name, const Attributes& attributes) override;

    void readMap(const Attributes& attributes);
    XQDisplayData* readItem(const Attributes& attributes) const;
    XQJointData* readJoint(const Attributes& attributes) const;
    void readMotor(XQJointData& joint, const Attributes& attributes) const;
    void checkRange(float lower, float upper) const;
    static XQMotionData* readMotion(const Attributes& attributes);

    std::string assembleKey;
    engine::Retained<XQMapData> currentMapData;
};
