// The round being set up: the theme and day chosen, the order of the training camps, the limits of the
// round that last started and its outcome, and the rules that turn that outcome into progress.
#pragma once

#include <string>
#include <vector>

#include "data/RoundOutcome.h"

class StoredProgress;

class RoundSetup {
public:
    // Fills the camp order, 4 to 1 shuffled.
    RoundSetup();

    int getCurrentTheme() const { return currentTheme; }
    void setCurrentTheme(int value) { currentTheme = value; }
    int getCurrentLevel() const { return currentLevel; }
    void setCurrentLevel(int value) { currentLevel = value; }
    // Back to the first day of the training camp, as a reset of the themes leaves it.
    void resetSelection();
    // The four training camps, the next one first.
    std::vector<int>& getCampNumberVec() { return campNumberVec; }
    // A newcomer's training starts in the first camp.
    void startWithFirstCamp();
    // The current day's map, or the next camp's.
    std::string getMapFile() const;

    // The limits of the last round, and its outcome.
    int getGameTotalTime() const { return gameTotalTime; }
    void setGameTotalTime(int value) { gameTotalTime = value; }
    int getGameTotalWeaponCount() const { return gameTotalWeaponCount; }
    void setGameTotalWeaponCount(int value) { gameTotalWeaponCount = value; }
    int getGameWeakCount() const { return gameWeakCount; }
    void setGameWeakCount(int value) { gameWeakCount = value; }
    RoundOutcome& getOutcome() { return outcome; }
    const RoundOutcome& getOutcome() const { return outcome; }
    float getPlayedDuration() const { return playedDuration; }
    void setPlayedDuration(float value) { playedDuration = value; }

    // Keeps the outcome of the round that ended and turns it into the current theme's progress, ivory and
    // the count of rounds, in memory, and moves the training on to its next camp. Returns whether the
    // theme's result improved.
    bool scoreRound(const RoundOutcome& played, StoredProgress& progress);

private:
    bool scoreTrainingRound(StoredProgress& progress);
    bool scoreHuntingRound(StoredProgress& progress);

    int currentTheme = 0;
    int currentLevel = 1;
    std::vector<int> campNumberVec;

    int gameTotalTime = 0;
    int gameTotalWeaponCount = 0;
    int gameWeakCount = 0;
    RoundOutcome outcome;
    float playedDuration = 0;
};
