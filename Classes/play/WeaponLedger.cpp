/*
 * Keeps the records in one list ordered by last change of state, so that a scan from the front
 * meets the oldest weapon of any state first.
 */
#include "play/WeaponLedger.h"

#include <algorithm>
#include <utility>

#include "actors/ActorWeapon.h"

// Erasing and appending moves a weapon to the end even if its state is unchanged: with A and B
// flying, putting A again leaves B as the oldest.
void WeaponLedger::put(ActorWeapon& weapon, WeaponState state) {
    engine::Retained<ActorWeapon> held = &weapon;  // Its record may hold the last reference.
    forget(&weapon);
    records.push_back({.weapon = std::move(held), .state = state});
}

void WeaponLedger::forget(const XQActor* actor) {
    std::erase_if(records, [actor](const Record& record) { return record.weapon == actor; });
}

bool WeaponLedger::getIsIn(const ActorWeapon& weapon, WeaponState state) const {
    return std::ranges::any_of(
        records, [&](const Record& record) { return record.weapon == &weapon && record.state == state; });
}

int WeaponLedger::count(WeaponState state) const {
    return static_cast<int>(std::ranges::count(records, state, &Record::state));
}

ActorWeapon* WeaponLedger::getOldest(WeaponState state) const {
    const auto oldest = std::ranges::find(records, state, &Record::state);
    return oldest == records.end() ? nullptr : oldest->weapon.get();
}

// The pointers are plain ones: the records hold the references, not this list.
std::vector<ActorWeapon*> WeaponLedger::getWeapons(WeaponState state) const {
    std::vector<ActorWeapon*> weapons;
    for (const Record& record : records) {
        if (record.state == state) weapons.push_back(record.weapon);
    }
    return weapons;
}
