#include "data/GameTables.h"

#include "data/BodyDataXMLParser.h"
#include "data/ClipDataXMLParser.h"
#include "data/MapDataXMLParser.h"
#include "data/Progress.h"
#include "data/ThemeDescriptor.h"
#include "velmoraCppLibs/box2d/XQBodyData.h"
#include "velmoraCppLibs/box2d/XQClipData.h"
#include "velmoraCppLibs/box2d/XQMapData.h"

namespace {

// Each theme's, in the order of the themes, and then the carousel's last card's.
std::vector<kThemeColorData> collectPalettes() {
    std::vector<kThemeColorData> palettes;
    palettes.reserve(kThemeCount + 1);
    for (int theme = 0; theme < kThemeCount; ++theme) palettes.push_back(getThemeDescriptor(theme).palette);
    palettes.push_back(kComingSoonPalette);
    return palettes;
}

}  // namespace

GameTables::GameTables() : themeColorDataVec(collectPalettes()) {}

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
