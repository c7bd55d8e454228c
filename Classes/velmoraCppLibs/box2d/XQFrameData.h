// One frame of a clip: the placement of each sprite that it moves.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "velmoraCppLibs/box2d/XQPropData.h"

using XQPropDataMp = std::map<std::string, engine::Retained<XQPropData>, std::less<>>;

class XQFrameData : public engine::Object {
public:
    bool init() { return true; }

    int getNo() const { return no; }
    void setNo(int value) { no = value; }
    XQPropDataMp& getPropDataMp() { return propDataMp; }
    const XQPropDataMp& getPropDataMp() const { return propDataMp; }

    // Null when the frame does not move that sprite.
    const XQPropData* getProp(std::string_view name) const {
        const auto found = propDataMp.find(name);
        return found == propDataMp.end() ? nullptr : found->second;
    }

private:
    int no = 0;  // Counted from 1 within its label.
    XQPropDataMp propDataMp;
};
