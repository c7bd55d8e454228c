// The player's stored progress in one theme.
#pragma once

#include <span>
#include <string>

#include "data/StoredFields.h"
#include "engine/core/Object.h"

class ThemeData : public engine::Object {
public:
    static ThemeData* create() { return engine::create<ThemeData>(); }
    bool init() { return true; }

    bool getIsUnlock() const { return isUnlock; }
    void setIsUnlock(bool value) { isUnlock = value; }

    // Rounds lost on the newest day, and on any day. In the training camp both count rounds played.
    int getRetryCount() const { return retryCount; }
    void setRetryCount(int value) { retryCount = value; }
    int getDropCount() const { return dropCount; }
    void setDropCount(int value) { dropCount = value; }

    // The highest day that may be played: 0 while locked, 101 once all are won.
    int getEnableLevel() const { return enableLevel; }
    void setEnableLevel(int value) { enableLevel = value; }

    int getLastScore() const { return lastScore; }
    void setLastScore(int value) { lastScore = value; }
    int getBestScore() const { return bestScore; }
    void setBestScore(int value) { bestScore = value; }

    // Not stored: the leaderboard rank (0 when unknown), the theme's number, and the best score last
    // handed to the game service.
    int getRank() const { return rank; }
    void setRank(int value) { rank = value; }
    int getThemeIndex() const { return themeIndex; }
    void setThemeIndex(int value) { themeIndex = value; }
    int getGS_BestScore() const { return gsBestScore; }
    void setGS_BestScore(int value) { gsBestScore = value; }

    // The stored list "ntd0" to "ntd4", by place.
    static std::span<const StoredField<ThemeData>> getStoredFields();
    std::string getEncodeData() const;
    void setEncodeData(const std::string& code);
    bool getIsDataError() const { return isDataError; }

private:
    bool isUnlock = false;
    int retryCount = 0;
    int dropCount = 0;
    int enableLevel = 0;
    int lastScore = 0;
    int bestScore = 0;
    int rank = 0;
    int themeIndex = 0;
    int gsBestScore = 0;
    bool isDataError = false;
};
