// What a round counts: its allowances of time, weapons and lives, what the animal has left to lose, the combo
// and the damage dealt, which is the camp's score.
#pragma once

#include "play/BuiltField.h"

class RoundCounters {
public:
    // A total from the day's rules, and what is left of it. A total of 0 means that the round has no such
    // rule.
    struct Stock {
        int total = 0;
        int left = 0;

        // Sets the total, and fills up what is left.
        void setTotal(int value) {
            total = value;
            left = value;
        }
        // Takes one of what is left. False when none is.
        bool take() {
            if (left < 1) return false;
            --left;
            return true;
        }
    };

    Stock time;  // Seconds.
    Stock weapons;
    Stock gauge;
    Stock weakPoints;
    Stock lives;

    // Those of a day's rules, all but the lives, which are the camp's own.
    void setTotals(const RoundTotals& totals);

    // The names by which the HUD and the rules card read the stocks.
    int getTotalTime() const { return time.total; }
    int getTotalWeaponCount() const { return weapons.total; }
    int getTotalGauge() const { return gauge.total; }
    int getTotalWeakCount() const { return weakPoints.total; }
    int getTotalLiveCount() const { return lives.total; }
    int getPlayedTime() const { return time.left; }
    int getPlayedWeaponCount() const { return weapons.left; }
    int getPlayedGauge() const { return gauge.left; }
    int getPlayedWeakCount() const { return weakPoints.left; }
    int getPlayedLiveCount() const { return lives.left; }

    // The combo: how many projectiles in a row have hit.
    int getPlayedHitCount() const { return combo; }
    void countHit() { ++combo; }
    void breakCombo() { combo = 0; }

    // A hit's damage: its weapon's power, and a bonus for each earlier hit of the combo.
    int getDamageOf(int power) const;
    int getPlayedDamage() const { return damage; }
    // Deals the damage, which lowers the gauge no further than to 0.
    void wound(int amount);
    // Whether the animal has neither gauge nor weak points left.
    bool getIsSpent() const { return gauge.left == 0 && weakPoints.left == 0; }

private:
    int combo = 0;
    int damage = 0;
};
