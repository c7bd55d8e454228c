#include "play/RoundCounters.h"

#include <algorithm>

namespace {

constexpr int kComboBonus = 10;  // For each earlier hit of the combo.

}  // namespace

int RoundCounters::getDamageOf(int power) const {
    // A boomerang may hit again after a later throw has missed and ended the combo.
    return std::max(combo - 1, 0) * kComboBonus + power;
}

void RoundCounters::wound(int amount) {
    damage += amount;
    gauge.left = std::max(gauge.left - amount, 0);
}

void RoundCounters::setTotals(const RoundTotals& totals) {
    time.setTotal(totals.time);
    weapons.setTotal(totals.weaponCount);
    gauge.setTotal(totals.gauge);
    weakPoints.setTotal(totals.weakCount);
}
