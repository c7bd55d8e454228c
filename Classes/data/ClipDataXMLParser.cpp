/*
 * Builds animation clips from nested text: a clip element holds frames elements, one for each
 * label, whose text is split into frames, then parts, then single numbers. Frames collect in the
 * parser until their label ends, and the clip is put into the clip table when its own element
 * ends. Numbers out of range are counted along the way and reported once for each label.
 */
#include "data/ClipDataXMLParser.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "data/GameTables.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "velmoraCppLibs/utils/XQStringUtils.h"

namespace {

// Applied to x and y after the range check, so 40 in the file becomes 10 pixels.
constexpr float kPointsPerUnit = 0.25F;

// Positions in the file's units of a quarter pixel, angles in degrees, the rate in frames a second. A
// clip slower than a frame a second would hold a round up; a faster one than 240 spends a tick's time on
// frames that are never shown.
constexpr XQNumberField kClipNumbers[] = {{"labelCount", 0, 100000}, {"rate", 1, 240}};
// In pixels. A pass that moved the creature further than a screen's width is a fault of the file.
constexpr XQNumberField kLabelNumbers[] = {{"travel", -1000, 1000}};
// The limits are in the file's units: 4000 is 1000 pixels.
constexpr XQNumberField kPropNumbers[] = {{"x", -4000, 4000}, {"y", -4000, 4000}, {"r", -3600, 3600}};

}  // namespace

// As in "x:40,y:-8,r:10". The file's rotation is anticlockwise.
engine::Retained<XQPropData> ClipDataXMLParser::readProp(std::string_view text) {
    // The sample above gives the position (10, -2) and the rotation -10. A rotation that is not
    // named stays 0, and items may come in any order.
    engine::Vec2 position;
    float rotation = 0;
    for (const std::string& item : XQStringUtils::getSplitVector(text, ",")) {
        const std::vector<std::string> pair = XQStringUtils::getSplitVector(item, ":");
        if (pair.size() < 2) continue;
        const auto field = std::ranges::find(kPropNumbers, pair[0], &XQNumberField::name);
        // An unknown name is skipped before its number is read, so it cannot add to the count of
        // held numbers.
        if (field == std::end(kPropNumbers)) continue;
        const float value = readPropNumber(*field, pair[1]);
        if (pair[0] == "x") position.x = value * kPointsPerUnit;
        if (pair[0] == "y") position.y = value * kPointsPerUnit;
        // The sign is turned because the rotation kept in the record runs clockwise.
        if (pair[0] == "r") rotation = -value;
    }
    auto prop = engine::make<XQPropData>();
    prop->setPosition(position);
    prop->setRotation(rotation);
    return prop;
}

// As in "head=x:40,r:10@arm=y:2".
engine::Retained<XQFrameData> ClipDataXMLParser::readFrame(std::string_view text, int number) {
    auto frame = engine::make<XQFrameData>();
    frame->setNo(number);
    for (const std::string& part : XQStringUtils::getSplitVector(text, "@")) {
        const std::vector<std::string> pair = XQStringUtils::getSplitVector(part, "=");
        // A part that does not split into exactly a name and its values is dropped. A name that
        // comes twice in a frame keeps the later values.
        if (pair.size() == 2) frame->getPropDataMp()[pair[0]] = readProp(pair[1]);
    }
    return frame;
}

float ClipDataXMLParser::readPropNumber(const XQNumberField& field, const std::string& text) {
    const HeldNumber number = holdNumber(text, field);
    // The count goes up for held numbers alone, and the text is kept only for the first of them.
    if (number.isHeld && heldNumberCount++ == 0) firstHeldNumber = fmt::format("{} {}", field.name, text);
    return static_cast<float>(number.value);
}

void ClipDataXMLParser::tellHeldNumbers() const {
    // The count also guards firstHeldNumber, which is never cleared and may still hold an earlier
    // label's text. The clip is not null here, as nodeEnd has checked it.
    if (heldNumberCount == 0) return;
    engine::logError(
        "{}: the label {} of the clip {} holds numbers outside their ranges, which are held to "
        "them: {} in all, the first {}",
        getPlace(), currentFramesLabel, currentClipData->getID(), heldNumberCount, firstHeldNumber);
}

void ClipDataXMLParser::nodeStart(const std::string& name, const Attributes& attributes) {
    if (name == "clip") {
        currentClipData = engine::make<XQClipData>();
        currentClipData->setID(getText(attributes, "id"));
        currentClipData->setLabelCount(getInteger(attributes, "labelCount", kClipNumbers));
        currentClipData->setRate(getNumber(attributes, "rate", kClipNumbers));
    } else if (name == "frames") {
        currentFramesLabel = getText(attributes, "label");
        // Frames and count start afresh with each label, so nothing carries over from the one
        // before.
        currentFrameDataVec.clear();
        heldNumberCount = 0;
        const float travel = getNumber(attributes, "travel", kLabelNumbers);
        // Only a travel other than 0 is stored with the clip.
        if (currentClipData && travel != 0) currentClipData->setTravel(currentFramesLabel, travel);
    }
}

void ClipDataXMLParser::nodeValue(const std::string& name, const std::string& text) {
    if (name != "frames" || !currentClipData) return;
    // Frames are numbered from 1 in the order of the text.
    int number = 0;
    for (const std::string& frame : XQStringUtils::getSplitVector(text, "|")) {
        currentFrameDataVec.push_back(readFrame(frame, ++number));
    }
}

void ClipDataXMLParser::nodeEnd(const std::string& name) {
    if (!currentClipData) return;
    if (name == "frames") {
        // The report must come before the next line, which hands the count to the clip and sets it
        // back to 0.
        tellHeldNumbers();
        currentClipData->addHeldNumbers(std::exchange(heldNumberCount, 0));
        // The exchange moves the frames out without copying and leaves an empty list. A label
        // repeated within a clip replaces the earlier one.
        currentClipData->getFramesMp()[currentFramesLabel] = std::exchange(currentFrameDataVec, {});
    } else if (name == "clip") {
        // All labels are in place by now, and nothing here changes the clip after it is in the
        // table, where other threads may find it.
        filled->getClipDataMp().insert(currentClipData->getID(), currentClipData);
        currentClipData = nullptr;
    }
}
