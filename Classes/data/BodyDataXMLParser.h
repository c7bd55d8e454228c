// Reads the file of physics bodies into a body table, replacing what it held.
#pragma once

#include "velmoraCppLibs/box2d/XQBodyData.h"
#include "velmoraCppLibs/data/XQXMLParser.h"

class GameTables;

class BodyDataXMLParser : public XQXMLParser {
public:
    bool init(GameTables& tables) {
        filled = &tables;
        return true;
    }

private:
    void readStart() override;
    void nodeStart(const std::string& name, const Attributes& attributes) override;
    void nodeEnd(const std::string& name) override;

    void readBody(const Attributes& attributes);
    void readFixture(const Attributes& attributes);
    void readPath(const Attributes& attributes);

    GameTables* filled = nullptr;
    engine::Retained<XQBodyData> currentBodyData;  // Null outside a body.
    std::string currentShapeType;
};
