/*
 * Checks the weapon table and the flight of thrown weapons. A test fetches a weapon by its ID,
 * takes a WeaponFlight from getRestingFlight, starts it with ThrowInit and moves it on with one
 * ThrowNext per step. The flight holds all that changes, so the weapon itself can stay const.
 */
#include <set>

#include "app/SoundEffects.h"
#include "data/WeaponTable.h"
#include "engine/core/Text.h"
#include "support/EngineTest.h"

namespace {

// An unknown ID gives a default-made weapon and not an error, so a mistyped ID shows up as wrong
// flight values.
kWeaponData getWeapon(std::string_view id) {
    for (const kWeaponData& weapon : getWeaponTable()) {
        if (weapon.weaponID == id) return weapon;
    }
    return {};
}

TEST(WeaponDataTest, EveryWeaponsSoundIsPreloaded) {
    const std::vector<const char*> listed = listSoundEffects();
    // Copied into strings so that the lookup compares text; the list holds char pointers, which
    // would compare by address.
    const std::set<std::string> effects(listed.begin(), listed.end());
    const std::vector<kWeaponData>& table = getWeaponTable();
    ASSERT_EQ(table.size(), 27);
    for (const kWeaponData& weapon : table) {
        for (const std::string& name : weapon.soundNames) {
            EXPECT_TRUE(effects.contains(engine::formatNumbered(name, 2))) << name;
        }
    }
}

TEST(WeaponDataTest, ASpearSlowsAndFallsEverFaster) {
    const kWeaponData spear = getWeapon("A1");
    WeaponFlight flight = spear.getRestingFlight();
    spear.ThrowInit(flight, {0, 0}, 8, -90);
    EXPECT_THAT(flight.velocity, IsNear({20, 0}, 0.001F));
    EXPECT_EQ(flight.displayRotation, 90);

    spear.ThrowNext(flight);
    // The first step moves 19.98 across and 0.5 down, the second 19.96 and 1.02: a little slower,
    // and falling faster.
    EXPECT_THAT(flight.position, IsNear({19.98F, -0.5F}, 0.001F));
    spear.ThrowNext(flight);
    EXPECT_THAT(flight.position, IsNear({39.94F, -1.52F}, 0.001F));
    // The spear points along its path: the arc tangent of 1.02 / 19.96 is 2.925 degrees, added to
    // the level 90.
    EXPECT_NEAR(flight.displayRotation, 92.925, 0.01);
}

TEST(WeaponDataTest, EachFamilySpinsInItsOwnWay) {
    const std::pair<const char*, float> spinAfterTwoSteps[] = {
        {"A1", 0},   {"B1", -54}, {"C1", -115.2F}, {"D1", 41}, {"E1", 8},
        {"F1", -54}, {"G1", -76}, {"H1", 0},       {"I1", 0},
    };
    for (const auto& [id, spin] : spinAfterTwoSteps) {
        const kWeaponData weapon = getWeapon(id);
        WeaponFlight flight = weapon.getRestingFlight();
        weapon.ThrowInit(flight, {0, 0}, 4, -45);
        weapon.ThrowNext(flight);
        weapon.ThrowNext(flight);
        EXPECT_NEAR(flight.spinAngle, spin, 0.001) << id;
    }
}

TEST(WeaponDataTest, ABoomerangComesBackAndStopsShortOfItsLastPoint) {
    const kWeaponData boomerang = getWeapon("F1");
    WeaponFlight flight = boomerang.getRestingFlight();
    boomerang.ThrowInit(flight, {10, 20}, 0, -60);
    EXPECT_EQ(flight.bezierPoints.size(), 73);
    boomerang.ThrowInit(flight, {10, 20}, 8, -60);
    // The second throw replaces the path of the first, as 121 points and not 73 + 121 show.
    ASSERT_EQ(flight.bezierPoints.size(), 121);
    EXPECT_THAT(flight.bezierPoints[60], IsNear({483.97F, 204.05F}, 0.1F));
    EXPECT_THAT(flight.bezierPoints.back(), IsNear({-90, -80}));

    boomerang.ThrowNext(flight);
    EXPECT_EQ(flight.displayRotation, 90 - 120);
    // More steps than the path has points, so the flight reaches its end and must stay there, on
    // index 119 of 0 to 120.
    for (int step = 0; step < 200; ++step) boomerang.ThrowNext(flight);
    EXPECT_EQ(flight.position, flight.bezierPoints[119]);

    WeaponFlight clone = flight.Clone();
    boomerang.ThrowNext(clone);
    EXPECT_TRUE(clone.bezierPoints.empty());
    EXPECT_EQ(clone.position, flight.position);
}

}  // namespace
