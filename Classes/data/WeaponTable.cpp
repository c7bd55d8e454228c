/*
 * Builds the weapon records by joining three constant tables: what a family shares, the parts of
 * its sound names, and the numbers of each grade. The letter that begins a grade's id picks the
 * row in both family tables. The joining happens once, on the first request, and later requests
 * get the same vector. The order of the grades becomes the order of the records, and so the
 * weapons' numbers.
 */
#include "data/WeaponTable.h"

#include <fmt/format.h>

namespace {

// The rows below are filled by position, so the order of these members is the order of the table's
// columns. Two neighbours of the same type could be swapped without the compiler noticing.
struct Family {
    bool isSnapable;
    int bluntPower;
    float ready, readyBack, throwing, throwup;
    bool isSingleDraw;
    int guideDots;
    float gravity, runAngle, restAngle;
};

// The part of each file name that differs; getSoundNames adds the rest.
struct Sounds {
    // The two blunt parts carry their own action, as in "drop_spear2" or "hitWood_axe"; the other
    // parts name only the material or weapon, and the action is added to them.
    const char *thrown, *woodSharp, *woodBlunt, *skinSharp, *skinBlunt, *landingHead, *landingHandle;
};

// What differs between weapons of one family. Whatever the three grades share belongs in Family,
// where one change reaches all of them.
struct Grade {
    const char* id;
    int price, power, projectiles;
    float spread;
    int hits;
    float hitDelay;
};

// clang-format off
constexpr Family kFamilies[] = {
    // sticks blunt ready  back   throw  up     one draw dots gravity run  rest
    {true,    0,    0.25F, 0.2F,  0.15F, 0.36F, false,   24,  0.5F,    33,    0},  // A
    {false,   5,    0.25F, 0.2F,  0.16F, 0.37F, false,   24,  0.35F,  -40, -120},  // B
    {true,    0,    0.25F, 0.2F,  0.14F, 0.35F, false,   24,  0.25F,  -60, -180},  // C
    {false,   5,    0.25F, 0.2F,  0.15F, 0.37F, false,   24,  0.35F,    0,  -25},  // D
    {true,    5,    0.25F, 0.2F,  0.15F, 0.35F, false,   24,  0.3F,   -40, -120},  // E
    {false,   10,   0.25F, 0.2F,  0.16F, 0.37F, false,   70,  0.35F,  -40, -120},  // F
    {true,    0,    0.25F, 0.2F,  0.14F, 0.35F, false,   24,  0.2F,   -40, -120},  // G
    {true,    0,    0.25F, 0.3F,  0.13F, 0.18F, true,    24,  0.15F,    0,    0},  // H
    {true,    0,    0.15F, 0.2F,  0.15F, 0.4F,  false,   24,  0.1F,    30,    0},  // I
};

// Runs parallel to kFamilies: row n of both belongs to the nth letter. A family added or moved in
// one table must be added or moved in the other, or weapons get another family's sounds.
constexpr Sounds kFamilySounds[] = {
    // thrown     wood, sharp  wood, blunt         skin, sharp  skin, blunt  landing: head, handle
    {"spear",     "spear",     "drop_spear2",       "spear",  "drop_spear2", "spear", "spear"},  // A
    {"spear",     "axe",       "hitWood_axe",       "axe",    "hitSkin_axe", "axe",   "spear"},  // B
    {"spear",     "spear",     "drop_spear2",       "knife",  "drop_spear2", "spear", "spear"},  // C
    {"spear",     "axe",       "hitWood_axe",       "axe",    "hitSkin_axe", "axe",   "axe"},    // D
    {"spear",     "spear",     "hitWood_axe",       "sickle", "hitSkin_axe", "spear", "spear"},  // E
    {"boomerang", "boomerang", "hitWood_boomerang", "axe",    "hitSkin_axe", "spear", "spear"},  // F
    {"shuriken",  "spear",     "drop_spear2",       "knife",  "drop_spear2", "axe",   "axe"},    // G
    {"bow",       "spear",     "drop_spear2",       "knife",  "drop_spear2", "spear", "spear"},  // H
    {"blowgun",   "spear",     "drop_spear2",       "knife",  "drop_spear2", "spear", "spear"},  // I
};

// The order is part of the data, as a weapon's number is its place counted from 1: A1 is 1, B1 is
// 4, E2 is 4 * 3 + 2 = 14 and I3 is 27. A row put in the middle would renumber all those after it.
constexpr Grade kGrades[] = {
    //     price  power shots spread hits delay
    {"A1", 0,     10,   1,    0,     1,   0},
    {"A2", 8000,  10,   2,    2,     1,   0},
    {"A3", 16000, 10,   3,    2,     1,   0},
    {"B1", 2000,  20,   1,    0,     1,   0},
    {"B2", 5000,  40,   1,    0,     1,   0},
    {"B3", 8000,  60,   1,    0,     1,   0},
    {"C1", 2000,  20,   1,    0,     1,   0},
    {"C2", 4000,  30,   1,    0,     1,   0},
    {"C3", 6000,  40,   1,    0,     1,   0},
    {"D1", 3000,  5,    3,    4,     1,   0},
    {"D2", 6000,  5,    5,    2.5F,  1,   0},
    {"D3", 9000,  5,    7,    2,     1,   0},
    {"E1", 2000,  30,   1,    0,     1,   0},
    {"E2", 5000,  60,   1,    0,     1,   0},
    {"E3", 8000,  90,   1,    0,     1,   0},
    {"F1", 5000,  10,   1,    0,     2,   0.8F},
    {"F2", 10000, 10,   1,    0,     3,   0.25F},
    {"F3", 15000, 10,   1,    0,     4,   0.15F},
    {"G1", 4000,  20,   1,    0,     1,   0},
    {"G2", 8000,  20,   2,    3,     1,   0},
    {"G3", 12000, 20,   3,    3,     1,   0},
    {"H1", 5000,  20,   1,    0,     1,   0},
    {"H2", 15000, 20,   2,    4,     1,   0},
    {"H3", 25000, 20,   3,    4,     1,   0},
    {"I1", 6000,  5,    1,    0,     2,   1.2F},
    {"I2", 12000, 5,    1,    0,     3,   1.2F},
    {"I3", 24000, 5,    1,    0,     4,   1.2F},
};
// clang-format on

std::array<std::string, WeaponSound::count> getSoundNames(const Sounds& sounds) {
    // The names go by position, one for each of the WeaponSound::count places. fmt fills only the
    // braces, so the "%i" in the last two survives as a place for a number: family B's head gives
    // "weapon_drop_axe%i.wav". For the boomerang, sharp and blunt hits on wood come out as the
    // same file, "weapon_hitWood_boomerang.wav".
    return {
        fmt::format("weapon_throw_{}.wav", sounds.thrown),
        "weapon_drop_spear1.wav",
        fmt::format("weapon_hitWood_{}.wav", sounds.woodSharp),
        fmt::format("weapon_{}.wav", sounds.woodBlunt),
        fmt::format("weapon_hitSkin_{}.wav", sounds.skinSharp),
        fmt::format("weapon_{}.wav", sounds.skinBlunt),
        fmt::format("weapon_drop_{}%i.wav", sounds.landingHead),
        fmt::format("weapon_drop_{}%i.wav", sounds.landingHandle),
    };
}

kWeaponData createWeapon(const Grade& grade) {
    // "E2" gives 'E' - 'A' = 4, the fifth row. An id must begin with a letter from A to I, since
    // the result is used as an index as it is.
    const int familyIndex = grade.id[0] - 'A';
    const Family& family = kFamilies[familyIndex];
    return {
        .weaponID = grade.id,
        .isSnapable = family.isSnapable,
        .price = grade.price,
        .power = grade.power,
        .bluntPower = family.bluntPower,
        .readyDuration = family.ready,
        .readyBackDuration = family.readyBack,
        .throwDuration = family.throwing,
        .throwupDuration = family.throwup,
        .isSingleDraw = family.isSingleDraw,
        .chainShootCount = grade.projectiles,
        .spreadAngle = grade.spread,
        .hitableCount = grade.hits,
        .nextHitableDelay = grade.hitDelay,
        .guideDotCount = family.guideDots,
        .gravityStart = family.gravity,
        .runAngle = family.runAngle,
        .restAngle = family.restAngle,
        .soundNames = getSoundNames(kFamilySounds[familyIndex]),
    };
}

}  // namespace

// The vector is filled inside the initialiser of a static, which C++ runs once even if several
// threads ask first together. Nothing changes it afterwards, so references to its records stay
// valid.
const std::vector<kWeaponData>& getWeaponTable() {
    static const std::vector<kWeaponData> table = [] {
        std::vector<kWeaponData> weapons;
        for (const Grade& grade : kGrades) weapons.push_back(createWeapon(grade));
        return weapons;
    }();
    return table;
}
