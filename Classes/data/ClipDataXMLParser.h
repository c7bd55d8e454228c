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

    engine::Retained<XQFrameData> readFrame(std::string_view text, int number) const;
    engine::Retained<XQPropData> readProp(std::string_view text) const;

    GameTables* filled = nullptr;
    engine::Retained<XQClipData> currentClipData;  // Null outside a clip.
    std::string currentFramesLabel;
    XQFrameDataVec currentFrameDataVec;
};
