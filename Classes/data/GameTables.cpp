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
    takeBodyData(*readBodyData());
}

void GameTables::loadAssembleData(const std::string& file, const std::string& key) {
    takeAssembleData(*readAssembleData(file, key));
}

void GameTables::loadClipData(const std::string& file) {
    takeClipData(*readClipData(file));
}

void GameTables::loadMapData(const std::string& file) {
    mapDataVec.clear();
    engine::make<MapDataXMLParser>(*this)->parseWithFile(file);
}

// The readers and their records keep away from the release pool, which belongs to the main thread.
std::unique_ptr<GameTables> GameTables::readBodyData() {
    auto read = std::make_unique<GameTables>();
    engine::make<BodyDataXMLParser>(*read)->parseWithFile("bodyData.xml");
    return read;
}

std::unique_ptr<GameTables> GameTables::readAssembleData(const std::string& file, const std::string& key) {
    auto read = std::make_unique<GameTables>();
    const engine::Retained<MapDataXMLParser> parser = engine::make<MapDataXMLParser>(*read);
    parser->setAssembleKey(key);
    parser->parseWithFile(file);
    return read;
}

std::unique_ptr<GameTables> GameTables::readClipData(const std::string& file) {
    auto read = std::make_unique<GameTables>();
    engine::make<ClipDataXMLParser>(*read)->parseWithFile(file);
    return read;
}

// The reader begins by emptying the body table, so the file's bodies are all that it keeps.
void GameTables::takeBodyData(GameTables& read) {
    bodyDataMp.clear();
    bodyDataMp.insertAll(read.bodyDataMp);
}

void GameTables::takeAssembleData(GameTables& read) {
    assembleDataMp.insertAll(read.assembleDataMp);
}

void GameTables::takeClipData(GameTables& read) {
    clipDataMp.insertAll(read.clipDataMp);
}
