#include "actors/PartKind.h"

#include <gtest/gtest.h>

namespace {

TEST(PartKindTest, EachItemOfTheDataIsToldByTheBeginningOfItsIdentifier) {
    const struct {
        const char* bodyID;
        PartKind kind;
    } cases[] = {
        {"ruleTimer90", PartKind::rule},
        {"bubble", PartKind::bubble},
        {"hunterHeadA1", PartKind::hunter},
        {"hunterBodyA1@T3", PartKind::hunter},
        {"weaponA1", PartKind::heldWeapon},
        {"animalT1LegA2", PartKind::animal},
        {"animalT1HeadA1", PartKind::animalHead},
        {"animalT0HeadA1Camp2", PartKind::animalHead},
        {"animalT0HeadA2Camp2", PartKind::animal},
        {"guideWeak3", PartKind::weakPoint},
        {"sensorHunterDrag", PartKind::hunterDragSensor},
        {"sensorHunterHit", PartKind::hunterHitSensor},
        {"sensorHunterHitBox", PartKind::sensor},
        {"groundA1", PartKind::scenery},
        {"throwWeaponA1", PartKind::scenery},
    };
    for (const auto& [bodyID, kind] : cases) EXPECT_EQ(getPartKind(bodyID), kind) << bodyID;

    EXPECT_TRUE(isHunterPart(PartKind::heldWeapon));
    EXPECT_FALSE(isHunterPart(PartKind::hunterHitSensor));
    EXPECT_TRUE(isSensor(PartKind::hunterDragSensor));
}

TEST(PartKindTest, ANoseAnArmOrALegHoldsAStuckWeaponLessFirmlyThanTheRest) {
    const struct {
        const char* bodyID;
        PartHold hold;
    } cases[] = {
        {"animalT1NoseA1", PartHold::slender}, {"animalT0ArmB2", PartHold::slender},
        {"animalT3LegA1", PartHold::slender},  {"animalT1BodyA1", PartHold::firm},
        {"animalT2HeadA1", PartHold::firm},    {"groundA1", PartHold::firm},
    };
    for (const auto& [bodyID, hold] : cases) EXPECT_EQ(getPartHold(bodyID), hold) << bodyID;
}

}  // namespace
