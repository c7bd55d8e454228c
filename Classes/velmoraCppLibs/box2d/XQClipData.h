// The labelled timelines of one creature, shared by all of its players. Clip, frame and prop records
// have no create(): they are built on loader threads, away from the release pool.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "velmoraCppLibs/box2d/XQFrameData.h"

using XQFrameDataVec = std::vector<engine::Retained<XQFrameData>>;
using XQFramesMp = std::map<std::string, XQFrameDataVec, std::less<>>;

class XQClipData : public engine::Object {
public:
    bool init() { return true; }

    int getLabelCount() const { return labelCount; }
    void setLabelCount(int value) { labelCount = value; }
    float getRate() const { return rate; }
    void setRate(float value) { rate = value; }
    const std::string& getID() const { return id; }
    void setID(const std::string& value) { id = value; }
    XQFramesMp& getFramesMp() { return framesMp; }
    const XQFramesMp& getFramesMp() const { return framesMp; }

    // Empty for a label that the clip does not have.
    const XQFrameDataVec& getFrames(std::string_view label) const {
        static const XQFrameDataVec kNoFrames;
        const auto found = framesMp.find(label);
        return found == framesMp.end() ? kNoFrames : found->second;
    }
    // How far the creature moves in one pass of the label, in pixels at clip scale 1: the animation
    // leaves its feet where they stand while the player moves it. 0 for a label that stays in place.
    float getTravel(std::string_view label) const {
        const auto found = travelMp.find(label);
        return found == travelMp.end() ? 0 : found->second;
    }
    void setTravel(const std::string& label, float pixels) { travelMp[label] = pixels; }
    // The numbers of the frames that were beyond their ranges in the file, each held to its range: the poses
    // are not those that were drawn, and a part may stand a screen away from the rest.
    int getHeldNumberCount() const { return heldNumberCount; }
    void addHeldNumbers(int count) { heldNumberCount += count; }

private:
    int labelCount = 0;
    float rate = 0;  // Frames a second. Players set it before they select a label.
    std::string id;
    XQFramesMp framesMp;
    std::map<std::string, float, std::less<>> travelMp;
    int heldNumberCount = 0;
};
