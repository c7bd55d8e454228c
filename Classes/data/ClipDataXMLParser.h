// Reads a creature's animation clips into a clip table. It also runs on other threads, so it keeps away
// from the release pool and shares a clip only when that is complete.
#pragma once

#include "velmoraCppLibs/box2d/XQClipData.h"
#include "velmoraCppLibs/data/XQXMLParser.h"

class GameTables;

class ClipDataXMLParser : public XQXMLParser {
public:
    bool init(GameTables& tables) {
        filled = &tables;
        return true;
    }

private:
    void nodeStart(const std::string& name, const Attributes& attributes) override;
    void nodeValue(const std::string& name, const std::string& text) override;
    void nodeEnd(const std::string& name) override;

    engine::Retained<XQFrameData> readFrame(std::string_view text, int number);
    engine::Retained<XQPropData> readProp(std::string_view text);
    float readPropNumber(const XQNumberField& field, const std::string& text);
    void tellHeldNumbers() const;

    GameTables* filled = nullptr;
    engine::Retained<XQClipData> currentClipData;  // Null outside a clip.
    std::string currentFramesLabel;
    XQFrameDataVec currentFrameDataVec;
    // A label is a line of the file that may hold thousands of numbers; those beyond their ranges are told
    // in one line as the label ends, with the first of them.
    int heldNumberCount = 0;
    std::string firstHeldNumber;
};
