// The two timers of a round from its start until the map exits: the countdown of the day's time, which ends
// the hunt when none is left, and the clean-up that keeps no more than five weapons stuck in the ground and
// five lying on it. Both run on the world's scheduler, in physics time.
#pragma once

#include "play/WeaponLedger.h"

class MapLayer;
class RoundCounters;

class RoundTimers {
public:
    RoundTimers(MapLayer& map, RoundCounters& counters, WeaponLedger& weapons);

    // The countdown runs only when the day gives the round a time.
    void start();
    // The clock stops the moment the round is decided.
    void stopCountdown();

private:
    void countDown();
    void clearOldestWeapon(WeaponState state, float shadowDelay, float fadeDelay);

    MapLayer& map;
    RoundCounters& counters;
    WeaponLedger& weapons;
};
