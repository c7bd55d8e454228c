#include "data/WeaponFamily.h"

#include <algorithm>
#include <array>

namespace {

constexpr WeaponHinge kArrowHinge{.frequencyHz = 40, .dampingRatio = 1, .limitDegrees = 2.2F};

// Spear, axe, knife, stones, sickle, boomerang, star, bow and blowgun.
constexpr std::array kFamilies{
    WeaponFamily{.letter = 'A'},
    WeaponFamily{.letter = 'B', .spinStep = 33, .dropSpin = -20},
    // A knife settles point first, and leaves the hand handle first.
    WeaponFamily{
        .letter = 'C', .spinFactor = 0.8F, .handleTurnSeconds = 0.3F, .sticksRigidly = true, .dropSpin = -30},
    WeaponFamily{.letter = 'D', .spinStep = 33},
    WeaponFamily{.letter = 'E', .spinStep = 64, .sticksRigidly = true, .dropSpin = -5},
    // A spinning boomerang touches down early.
    WeaponFamily{.letter = 'F', .spinStep = 33, .followsPath = true, .dropSpin = -15, .guideClearance = 18},
    WeaponFamily{.letter = 'G', .spinStep = 22, .meetsAlongHeading = true, .sticksRigidly = true},
    WeaponFamily{.letter = 'H', .hinge = kArrowHinge, .adapter = WeaponAdapterKind::bow},
    WeaponFamily{.letter = 'I', .sticksRigidly = true, .adapter = WeaponAdapterKind::blowgun},
};

constexpr WeaponFamily kUnknownFamily;

}  // namespace

const WeaponFamily& getWeaponFamily(std::string_view weaponID) {
    if (weaponID.empty()) return kUnknownFamily;
    const auto* found = std::ranges::find(kFamilies, weaponID.front(), &WeaponFamily::letter);
    return found == kFamilies.end() ? kUnknownFamily : *found;
}
