// What a round leaves when it ends, which the scoring turns into progress.
#pragma once

struct RoundOutcome {
    bool isWon = false;
    int damage = 0;  // All that the hunter dealt, the training camp's score.
};
