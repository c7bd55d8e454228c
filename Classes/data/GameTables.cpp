#include "data/GameTables.h"

#include "data/BodyDataXMLParser.h"
#include "data/ClipDataXMLParser.h"
#include "data/MapDataXMLParser.h"
#include "velmoraCppLibs/box2d/XQBodyData.h"
#include "velmoraCppLibs/box2d/XQClipData.h"
#include "velmoraCppLibs/box2d/XQMapData.h"

namespace {

// clang-format off
constexpr kThemeColorData kPalettes[] = {
    {{223, 203, 163}, {251, 239, 215}, {255, 255, 255}, {185, 155, 109}, {255, 255, 255}, {176, 152, 109}},
    {{255, 182,   7}, {255, 233, 179}, {136,  87,  23}, {198, 125,  20}, {205, 135,  18}, {184, 119,  16}},
    {{222, 207,   9}, {252, 247, 147}, {131,  97,  14}, {191, 121,  19}, {170, 163,   5}, {150, 144,   4}},
    {{171, 190,  27}, {220, 235, 111}, {118,  93,  11}, {182, 118,  17}, {133, 156,  24}, {121, 142,  22}},
    {{ 88, 172, 165}, {151, 223, 216}, {110,  86,  61}, {178, 118,  32}, { 37, 141, 141}, { 32, 125, 126}},
    {{107, 130, 157}, {170, 192, 213}},
};
// clang-format on

}  // namespace

GameTables::GameTables() : themeColorDataVec(std::begin(kPalettes), std::end(kPalettes)) {}

GameTables::~GameTables() = default;

XQMapData* GameTables::getCurrentMapData() const {
    return mapDataVec.empty() ? nullptr : mapDataVec.front().get();
}

void GameTables::loadBodyData() {
    BodyDataXMLParser::create()->parseWithFile("bodyData.xml");
}

void GameTables::loadAssembleData(const std::string& file, const std::string& key) {
    MapDataXMLParser* parser = MapDataXMLParser::create();
    parser->setAssembleKey(key);
    parser->parseWithFile(file);
}

void GameTables::loadClipData(const std::string& file) {
    engine::make<ClipDataXMLParser>()->parseWithFile(file);  // The release pool belongs to the main thread.
}

void GameTables::loadMapData(const std::string& file) {
    mapDataVec.clear();
    MapDataXMLParser::create()->parseWithFile(file);
}
