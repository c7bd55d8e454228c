// Reports the player's progress to the online game service as leaderboard scores and achievements, and
// loads each theme's rank back. The settings screen restores progress from these same values.
#pragma once

#include "data/ProgressObserver.h"

class GameServiceReport : public ProgressObserver {
public:
    static GameServiceReport* getInstance();

    void progressLoaded(StoredProgress& progress) override;
    void reportAll(StoredProgress& progress) override;
    void reportScores(StoredProgress& progress) override;
    void reportPlay(StoredProgress& progress) override;
    void reportWeapons(StoredProgress& progress) override;
    void loadMissingRanks(StoredProgress& progress) override;
    void loadAllRanks(StoredProgress& progress) override;
    void loadRank(StoredProgress& progress, int theme) override;

private:
    void loadRankInTurn(StoredProgress& progress, int theme);
};
