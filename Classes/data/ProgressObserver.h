// What the online services make of the player's progress. The stored progress tells its observer when it
// has loaded and when the inventory has been saved, and the store passes on the screens' requests; the
// services tier, above this one, implements it, so that the data never calls up a tier.
#pragma once

class StoredProgress;

class ProgressObserver {
public:
    // The records have loaded, or been made afresh after damage: every score and achievement is sent,
    // and the ranks are loaded once the service has signed in.
    virtual void progressLoaded(StoredProgress& progress) = 0;
    virtual void reportAll(StoredProgress& progress) = 0;
    // The themes' best scores that the service has not had yet, and their sum.
    virtual void reportScores(StoredProgress& progress) = 0;
    // The days won, hits, rounds played and daily rewards taken.
    virtual void reportPlay(StoredProgress& progress) = 0;
    // The weapons owned; after every save of the inventory.
    virtual void reportWeapons(StoredProgress& progress) = 0;
    // The ranks of the open themes that have none yet, of every theme, and of one.
    virtual void loadMissingRanks(StoredProgress& progress) = 0;
    virtual void loadAllRanks(StoredProgress& progress) = 0;
    virtual void loadRank(StoredProgress& progress, int theme) = 0;

protected:
    ~ProgressObserver() = default;
};
