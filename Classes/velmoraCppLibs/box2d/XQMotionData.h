// A motion of a placed item, as authored.
#pragma once

#include <string>

#include "engine/core/Object.h"

// Ties a motion, kept as unparsed text, to a placed item by its display identifier; both strings
// are stored as given, and finding the item is left to the reader.
class XQMotionData : public engine::Object {
public:
    static XQMotionData* create() { return engine::create<XQMotionData>(); }
    bool init() { return true; }

    const std::string& getDisplayID() const { return displayID; }
    void setDisplayID(const std::string& value) { displayID = value; }
    const std::string& getMove() const { return move; }
    void setMove(const std::string& value) { move = value; }

private:
    std::string displayID;
    std::string move;
};
