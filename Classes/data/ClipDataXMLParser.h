// Reads a creature's animation clips into the game's clip table. It also runs on the loader threads, so
// it keeps away from the release pool and shares a clip only when that is complete.
#pragma once

#include "velmoraCppLibs/box2d/XQClipData.h"
#include "velmoraCppLibs/data/XQXMLParser.h"

class ClipDataXMLParser : public XQXMLParser {
private:
    void nodeStart(const std::string& name, const Attributes& attributes) override;
    void nodeValue(const std::string& name, const std::string& text) override;
    void nodeEnd(const std::string& name) override;

    engine::Retained<XQFrameData> readFrame(std::string_view text, int number) const;
    engine::Retained<XQPropData> readProp(std::string_view text) const;

    engine::Retained<XQClipData> currentClipData;  // Null outside a clip.
    std::string currentFramesLabel;
    XQFrameDataVec currentFrameDataVec;
};
