/*
 * Plays a script of moves with lettered weapons on a fresh ledger, then compares the list of each
 * state in kStates with the expected letters. The fixture makes a weapon when its letter is first
 * mentioned and keeps it, so that the pointers the ledger returns can be turned back into letters.
 * States that a case leaves out are checked as empty, which catches a weapon that stays behind in
 * its former state.
 */
#include "play/WeaponLedger.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "actors/ActorWeapon.h"
#include "support/GameTest.h"

namespace {

// Only the states listed here are checked, so a new state needs an entry.
constexpr std::array kStates{WeaponState::flying,   WeaponState::inHead, WeaponState::inBody,
                             WeaponState::inGround, WeaponState::lying,  WeaponState::loose};

// Weapons are named by letters. A step without a state takes the weapon out of the world.
struct Step {
    char weapon;
    std::optional<WeaponState> state;
};

struct Case {
    const char* name;
    std::vector<Step> steps;
    // The order of the letters matters: "BCA" means that B came into the state first and A last.
    std::map<WeaponState, std::string> expected;  // Oldest first; a state that is left out holds none.
};

class WeaponLedgerTest : public GameTest, public testing::WithParamInterface<Case> {
protected:
    // The first mention of a letter inserts an empty entry and fills it; later mentions return the
    // same weapon, so 'A' is one object throughout a case.
    ActorWeapon& weaponOf(char letter) {
        auto [made, isNew] = weapons.try_emplace(letter);
        if (isNew) made->second = ActorWeapon::create();
        return *made->second;
    }

    // A null pointer matches no weapon and adds no letter, and a weapon listed twice would show
    // its letter twice.
    std::string lettersOf(const std::vector<ActorWeapon*>& listed) {
        std::string letters;
        for (const ActorWeapon* weapon : listed) {
            for (const auto& [letter, made] : weapons) {
                if (made == weapon) letters += letter;
            }
        }
        return letters;
    }

    // Belongs to the fixture, so the weapons outlive the ledger, which is local to the test body.
    std::map<char, engine::Retained<ActorWeapon>> weapons;
};

TEST_P(WeaponLedgerTest, KeepsEachWeaponInOneStateInTheOrderOfArrival) {
    WeaponLedger ledger;
    for (const Step& step : GetParam().steps) {
        if (step.state) {
            ledger.put(weaponOf(step.weapon), *step.state);
        } else {
            ledger.forget(&weaponOf(step.weapon));
        }
    }
    for (const WeaponState state : kStates) {
        SCOPED_TRACE(static_cast<int>(state));
        const auto expected = GetParam().expected.find(state);
        const std::string letters = expected == GetParam().expected.end() ? "" : expected->second;
        EXPECT_EQ(lettersOf(ledger.getWeapons(state)), letters);
        EXPECT_EQ(ledger.count(state), std::ssize(letters));
        // For "BCA" the oldest must be "B". For an empty state substr gives an empty string, which
        // a null pointer from getOldest also yields.
        EXPECT_EQ(lettersOf({ledger.getOldest(state)}), letters.substr(0, 1));
        for (const char letter : letters) EXPECT_TRUE(ledger.getIsIn(weaponOf(letter), state));
    }
}

using enum WeaponState;

// Order follows the latest arrival in a state, not the first throw. In the bounce case A and B
// fly, A turns loose and flies again, so the flight reads "BA". Putting A into lying a second time
// likewise moves it behind B and does not list it twice.
INSTANTIATE_TEST_SUITE_P(
    Moves, WeaponLedgerTest,
    testing::Values(
        Case{"ALandingLeavesTheFlight",
             {{'A', flying}, {'B', flying}, {'A', inGround}},
             {{flying, "B"}, {inGround, "A"}}},
        Case{"TheFirstToLandIsTheOldest",
             {{'A', flying}, {'B', flying}, {'C', flying}, {'B', inGround}, {'C', inGround}, {'A', inGround}},
             {{inGround, "BCA"}}},
        Case{"ABounceFliesOnAsTheNewest",
             {{'A', flying}, {'B', flying}, {'A', loose}, {'A', flying}},
             {{flying, "BA"}}},
        Case{"AWeaponShakenOffIsLooseUntilItLeavesTheWorld",
             {{'A', inHead}, {'B', inHead}, {'C', inBody}, {'A', loose}, {'C', lying}, {'A', std::nullopt}},
             {{inHead, "B"}, {lying, "C"}}},
        Case{"AWeaponOutOfTheWorldIsInNoState",
             {{'A', flying}, {'B', lying}, {'A', std::nullopt}, {'B', std::nullopt}, {'C', inBody}},
             {{inBody, "C"}}},
        Case{"PutTwiceInOneStateIsListedOnce", {{'A', lying}, {'B', lying}, {'A', lying}}, {{lying, "BA"}}}),
    [](const auto& run) { return std::string(run.param.name); });

}  // namespace
