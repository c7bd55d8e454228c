#include "data/WeaponFamily.h"

#include <algorithm>
#include <array>

namespace {

constexpr WeaponHinge kArrowHinge{.frequencyHz = 40, .dampingRatio = 1, .limitDegrees = 2.2F};

// Spear, axe, knife, stones, sickle, boomerang, star, bow and blowgun. Each spin as a weapon falls off is a
// whole number of radians a second (the axe's 20), in degrees to the digit that keeps it exactly that.
constexpr std::array kFamilies{
    WeaponFamily{.letter = 'A'},
    WeaponFamily{.letter = 'B', .spinStepDegrees = 33, .dropSpinDegrees = -1145.9155F},
    // A knife settles point first, and leaves the hand handle first.
    WeaponFamily{.letter = 'C',
                 .spinFactor = 0.8F,
                 .handleTurnSeconds = 0.3F,
                 .sticksRigidly = true,
                 .dropSpinDegrees = -1718.8733F},
    WeaponFamily{.letter = 'D', .spinStepDegrees = 33},
    WeaponFamily{.letter = 'E', .spinStepDegrees = 64, .sticksRigidly = true, .dropSpinDegrees = -286.47888F},
    // A spinning boomerang touches down early.
    WeaponFamily{.letter = 'F',
                 .spinStepDegrees = 33,
                 .followsPath = true,
                 .dropSpinDegrees = -859.43665F,
                 .guideClearance = 18},
    WeaponFamily{.letter = 'G', .spinStepDegrees = 22, .meetsAlongHeading = true, .sticksRigidly = true},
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
