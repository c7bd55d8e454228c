#include "support/FairTrial.h"

#include <algorithm>
#include <string_view>

#include "data/AppData.h"
#include "engine/core/Random.h"
#include "hunter/ClipActorHunter.h"
#include "play/MapLayer.h"
#include "support/Driving.h"
#include "support/FieldQueries.h"
#include "support/HeadlessGame.h"
#include "support/TestPlayer.h"

namespace {

constexpr int kWinsToUnlockTheme = 60;
constexpr std::string_view kShoppingList[] = {"C1", "C2", "G2", "G3"};

constexpr float kAimError = 3;        // Degrees.
constexpr float kHesitation = 0.25F;  // Seconds.
constexpr float kLongestRound = 600;  // Seconds.

void showDay(int theme, int day, std::uint32_t seed) {
    engine::seedRandom(seed);
    showRound(theme, day, getEarnedWeapon(theme, day));
}

RoundEnd getRoundEnd() {
    const MapLayer& map = *findMap();
    if (!map.getIsGameFinished()) return RoundEnd::neverEnded;
    if (map.getIsCompletedLevel()) return RoundEnd::won;
    return map.getClipHunter()->getIsDeath() ? RoundEnd::struck : RoundEnd::ranOut;
}

}  // namespace

int getEarnedWeapon(int theme, int day) {
    InventoryData& inventory = *AppData::getInstance()->getInventoryData();
    const std::vector<kWeaponData>& weapons = inventory.getWeaponDataVec();
    const int wins = (theme - 1) * kWinsToUnlockTheme + day - 1;
    int ivory = wins * inventory.getRewardIvoryFromPlay(theme, day, 0);

    auto held = weapons.begin();
    for (const std::string_view id : kShoppingList) {
        const auto wanted = std::ranges::find(weapons, id, &kWeaponData::weaponID);
        if (wanted->price > ivory) break;
        ivory -= wanted->price;
        held = wanted;
    }
    return static_cast<int>(held - weapons.begin()) + 1;
}

RoundEnd playDay(int theme, int day, std::uint32_t seed) {
    // Each day has seeds of its own, or neighbouring days would share their luck.
    const std::uint32_t luck = (seed * 10 + theme) * 1000 + day;
    showDay(theme, day, luck);
    TestPlayer({.seed = luck, .aimError = kAimError, .hesitation = kHesitation}).playRound(kLongestRound);
    return getRoundEnd();
}

RoundEnd watchDay(int theme, int day) {
    showDay(theme, day, day);
    TestPlayer().waitForStart();
    runUntil([] { return findMap()->getIsGameFinished(); }, kLongestRound);
    return getRoundEnd();
}
