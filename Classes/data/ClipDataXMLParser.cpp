#include "data/ClipDataXMLParser.h"

#include <utility>

#include "data/AppData.h"
#include "engine/core/Text.h"
#include "velmoraCppLibs/utils/XQStringUtils.h"

namespace {

constexpr float kPointsPerUnit = 0.25F;

// As in "x:40,y:-8,r:10". The file's rotation is anticlockwise.
engine::Retained<XQPropData> readProp(std::string_view text) {
    engine::Vec2 position;
    float rotation = 0;
    for (const std::string& item : XQStringUtils::getSplitVector(text, ",")) {
        const std::vector<std::string> pair = XQStringUtils::getSplitVector(item, ":");
        if (pair.size() < 2) continue;
        const float value = engine::parseFloat(pair[1]);
        if (pair[0] == "x") position.x = value * kPointsPerUnit;
        if (pair[0] == "y") position.y = value * kPointsPerUnit;
        if (pair[0] == "r") rotation = -value;
    }
    auto prop = engine::make<XQPropData>();
    prop->setPosition(position);
    prop->setRotation(rotation);
    return prop;
}

// As in "head=x:40,r:10@arm=y:2".
engine::Retained<XQFrameData> readFrame(std::string_view text, int number) {
    auto frame = engine::make<XQFrameData>();
    frame->setNo(number);
    for (const std::string& part : XQStringUtils::getSplitVector(text, "@")) {
        const std::vector<std::string> pair = XQStringUtils::getSplitVector(part, "=");
        if (pair.size() == 2) frame->getPropDataMp()[pair[0]] = readProp(pair[1]);
    }
    return frame;
}

}  // namespace

void ClipDataXMLParser::nodeStart(const std::string& name, const Attributes& attributes) {
    if (name == "clip") {
        currentClipData = engine::make<XQClipData>();
        currentClipData->setID(getText(attributes, "id"));
        currentClipData->setLabelCount(getInteger(attributes, "labelCount"));
        currentClipData->setRate(getNumber(attributes, "rate"));
    } else if (name == "frames") {
        currentFramesLabel = getText(attributes, "label");
        currentFrameDataVec.clear();
    }
}

void ClipDataXMLParser::nodeValue(const std::string& name, const std::string& text) {
    if (name != "frames" || !currentClipData) return;
    int number = 0;
    for (const std::string& frame : XQStringUtils::getSplitVector(text, "|")) {
        currentFrameDataVec.push_back(readFrame(frame, ++number));
    }
}

void ClipDataXMLParser::nodeEnd(const std::string& name) {
    if (!currentClipData) return;
    if (name == "frames") {
        currentClipData->getFramesMp()[currentFramesLabel] = std::exchange(currentFrameDataVec, {});
    } else if (name == "clip") {
        AppData::getInstance()->getClipDataMp().insert(currentClipData->getID(), currentClipData);
        currentClipData = nullptr;
    }
}
