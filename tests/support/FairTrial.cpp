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

// One who plays for the first time: he watches the field for a while, takes his time over each throw and
// lines the dots up by eye. A finger or a mouse lands some 5 points from where it is meant to; at a full
// pull of 90 points that turns the throw by about 3 degrees and changes its power by 0.5, and the animal
// moves while he lets go, so his usual error is put at 5 degrees, with 0.5 of power.
constexpr PlayerStyle kNewcomer = {
    .aimError = 5, .powerError = 0.5F, .firstWait = 2.5F, .throwSeconds = 1, .stepsBack = true};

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

PlayerStyle getNewcomerStyle() {
    return kNewcomer;
}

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

RoundEnd playDay(int theme, int day, std::uint32_t seed, Player player) {
    // Each day has seeds of its own, or neighbouring days would share their luck.
    const std::uint32_t luck = (seed * 10 + theme) * 1000 + day;
    showDay(theme, day, luck);
    PlayerStyle style = {.aimError = kAimError, .hesitation = kHesitation};
    if (player == Player::newcomer) style = kNewcomer;
    style.seed = luck;
    TestPlayer(style).playRound(kLongestRound);
    return getRoundEnd();
}

RoundEnd watchDay(int theme, int day) {
    showDay(theme, day, day);
    TestPlayer().waitForStart();
    runUntil([] { return findMap()->getIsGameFinished(); }, kLongestRound);
    return getRoundEnd();
}
