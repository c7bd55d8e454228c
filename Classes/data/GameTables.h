// The tables that the game reads from its data files: the bodies, the assembled creatures, the clips and
// the current day's map, and the themes' palettes. Main thread only, except for the clip table and the
// readings.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/RecordTable.h"
#include "data/kThemeColorData.h"
#include "engine/core/Object.h"

class XQBodyData;
class XQClipData;
class XQMapData;

class GameTables {
public:
    // Fills the palettes.
    GameTables();
    ~GameTables();
    GameTables(const GameTables&) = delete;
    GameTables& operator=(const GameTables&) = delete;

    // One palette for each theme, and after them one for the carousel's last card.
    const std::vector<kThemeColorData>& getThemeColorDataVec() const { return themeColorDataVec; }

    RecordTable<XQBodyData>& getBodyDataMp() { return bodyDataMp; }
    RecordTable<XQMapData>& getAssembleDataMp() { return assembleDataMp; }
    RecordTable<XQClipData>& getClipDataMp() { return clipDataMp; }
    std::vector<engine::Retained<XQMapData>>& getMapDataVec() { return mapDataVec; }
    XQMapData* getCurrentMapData() const;  // Null before the first loadMapData.
    void loadBodyData();
    void loadAssembleData(const std::string& file, const std::string& key);
    void loadClipData(const std::string& file);  // Safe on any thread.
    void loadMapData(const std::string& file);   // In place of the last day's map.

    // A load in two halves, so that a file can be read on another thread while a scene shows: the reading
    // fills tables of its own, which are safe on any thread, and the load takes their records in. Each
    // load above is its reading taken at once.
    static std::unique_ptr<GameTables> readBodyData();
    static std::unique_ptr<GameTables> readAssembleData(const std::string& file, const std::string& key);
    static std::unique_ptr<GameTables> readClipData(const std::string& file);
    void takeBodyData(GameTables& read);
    void takeAssembleData(GameTables& read);
    void takeClipData(GameTables& read);  // Safe on any thread.

private:
    std::vector<kThemeColorData> themeColorDataVec;
    RecordTable<XQBodyData> bodyDataMp;
    RecordTable<XQMapData> assembleDataMp;
    RecordTable<XQClipData> clipDataMp;
    std::vector<engine::Retained<XQMapData>> mapDataVec;
};
