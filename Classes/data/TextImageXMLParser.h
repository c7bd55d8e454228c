// Reads a language's list of the text pictures that are drawn a little lower, replacing the game's list.
#pragma once

#include "velmoraCppLibs/data/XQXMLParser.h"

class TextImageXMLParser : public XQXMLParser {
public:
    static TextImageXMLParser* create() { return engine::create<TextImageXMLParser>(); }

private:
    void readStart() override;
    void nodeStart(const std::string& name, const Attributes& attributes) override;
};
