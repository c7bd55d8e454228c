#include <set>

#include "app/SoundEffects.h"
#include "data/WeaponTable.h"
#include "engine/core/Text.h"
#include "support/EngineTest.h"

namespace {

kWeaponData getWeapon(std::string_view id) {
    for (const kWeaponData& weapon : getWeaponTable()) {
        if (weapon.weaponID == id) return weapon;
    }
    return {};
}

TEST(WeaponDataTest, EveryWeaponsSoundIsPreloaded) {
    const std::set<std::string> effects(std::begin(kSoundEffects), std::end(kSoundEffects));
    const std::vector<kWeaponData>& table = getWeaponTable();
    ASSERT_EQ(table.size(), 27);
    for (const kWeaponData& weapon : table) {
        for (const std::string& name : weapon.soundNames) {
            EXPECT_TRUE(effects.contains(engine::formatNumbered(name, 2))) << name;
        }
    }
}

TEST(WeaponDataTest, ASpearSlowsAndFallsEverFaster) {
    kWeaponData spear = getWeapon("A1");
    spear.ThrowInit({0, 0}, 8, -90);
    EXPECT_THAT(spear.velocity, IsNear({20, 0}, 0.001F));
    EXPECT_EQ(spear.displayRotation, 90);

    spear.ThrowNext();
    EXPECT_THAT(spear.position, IsNear({19.98F, -0.5F}, 0.001F));
    spear.ThrowNext();
    EXPECT_THAT(spear.position, IsNear({39.94F, -1.52F}, 0.001F));
    EXPECT_NEAR(spear.displayRotation, 92.925, 0.01);
}

TEST(WeaponDataTest, EachFamilySpinsInItsOwnWay) {
    const std::pair<const char*, float> spinAfterTwoSteps[] = {
        {"A1", 0},   {"B1", -54}, {"C1", -115.2F}, {"D1", 41}, {"E1", 8},
        {"F1", -54}, {"G1", -76}, {"H1", 0},       {"I1", 0},
    };
    for (const auto& [id, spin] : spinAfterTwoSteps) {
        kWeaponData weapon = getWeapon(id);
        weapon.ThrowInit({0, 0}, 4, -45);
        weapon.ThrowNext();
        weapon.ThrowNext();
        EXPECT_NEAR(weapon.spinAngle, spin, 0.001) << id;
    }
}

TEST(WeaponDataTest, ABoomerangComesBackAndStopsShortOfItsLastPoint) {
    kWeaponData boomerang = getWeapon("F1");
    boomerang.ThrowInit({10, 20}, 0, -60);
    EXPECT_EQ(boomerang.bezierPoints.size(), 73);
    boomerang.ThrowInit({10, 20}, 8, -60);
    ASSERT_EQ(boomerang.bezierPoints.size(), 121);
    EXPECT_THAT(boomerang.bezierPoints[60], IsNear({483.97F, 204.05F}, 0.1F));
    EXPECT_THAT(boomerang.bezierPoints.back(), IsNear({-90, -80}));

    boomerang.ThrowNext();
    EXPECT_EQ(boomerang.displayRotation, 90 - 120);
    for (int step = 0; step < 200; ++step) boomerang.ThrowNext();
    EXPECT_EQ(boomerang.position, boomerang.bezierPoints[119]);

    kWeaponData clone = boomerang.Clone();
    clone.ThrowNext();
    EXPECT_TRUE(clone.bezierPoints.empty());
    EXPECT_EQ(clone.position, boomerang.position);
}

}  // namespace
