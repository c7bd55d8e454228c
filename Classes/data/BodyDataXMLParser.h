// Reads the file of physics bodies into the game's body table, replacing what it held.
#pragma once

#include "velmoraCppLibs/box2d/XQBodyData.h"
#include "velmoraCppLibs/data/XQXMLParser.h"

class BodyDataXMLParser : public XQXMLParser {
public:
    static BodyDataXMLParser* create() { return engine::create<BodyDataXMLParser>(); }

private:
    void readStart() override;
    void nodeStart(const std::string& name, const Attributes& attributes) override;
    void nodeEnd(const std::string& name) override;

    void readBody(const Attributes& attributes);
    void readFixture(const Attributes& attributes);
    void readPath(const Attributes& attributes);

    engine::Retained<XQBodyData> currentBodyData;  // Null outside a body.
    std::string currentShapeType;
};
