// One attempt to rebuild the player's records from the online game service, under the processing
// overlay. Nothing changes until every score has arrived.
#pragma once

#include <array>

#include "data/Progress.h"
#include "engine/core/Object.h"

class ProgressRestore : public engine::Object {
public:
    void start();

    // Takes the overlay away. Scores that arrive afterwards are ignored.
    void close();

private:
    void applyRestoredScore(int theme, int score);
    void listenerGameProgressFinish();

    std::array<int, kThemeCount> scores{};
    int countScoreLoaded = 0;
    bool isOpen = false;
};
