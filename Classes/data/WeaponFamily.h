// What sets one family of weapons apart, as the flight, the sticking and the hunter's hands ask it. A
// family is told by the first letter of its weapons' identifiers; besides this lookup only the weapon
// table, which gives the three grades of a family their shared numbers, reads the letter.
#pragma once

#include <string_view>

// How a weapon that is not held rigidly quivers about its tip, on a spring.
struct WeaponHinge {
    float frequencyHz;
    float dampingRatio;
    float limitDegrees;
};

// What the hunter holds the weapon with while he throws it.
enum class WeaponAdapterKind { plain, bow, blowgun };

struct WeaponFamily {
    char letter = '\0';
    // In flight the art turns, each step, by this many degrees more, then by this factor.
    float spinStepDegrees = 0;
    float spinFactor = 1;
    bool followsPath = false;        // The boomerang flies a curve out and back instead of an arc.
    bool meetsAlongHeading = false;  // The star meets things along its path, however far it has spun.
    // A weapon that only its tip lets strike counts its handle's hits until it has turned this long.
    float handleTurnSeconds = 0;
    bool sticksRigidly = false;  // Without a hinge.
    WeaponHinge hinge{.frequencyHz = 30, .dampingRatio = 10, .limitDegrees = 15};
    float dropSpinDegrees = -57.29578F;  // A second, as it falls off: a radian.
    WeaponAdapterKind adapter = WeaponAdapterKind::plain;
    float guideClearance = 2;  // Points above the ground at which the aim's dotted line ends.
};

// The family of a weapon of that identifier. One that no family's letter begins has the spear's ways.
const WeaponFamily& getWeaponFamily(std::string_view weaponID);
