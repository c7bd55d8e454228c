/*
 * Checks that a part's body identifier alone tells its kind and how firmly a weapon stuck in it
 * holds. Identifiers go straight into the lookup functions as text, so no actor, clip or physics
 * world is needed.
 */
#include "actors/PartKind.h"

#include <gtest/gtest.h>

namespace {

TEST(PartKindTest, EachItemOfTheDataIsToldByTheBeginningOfItsIdentifier) {
    // Some rows differ in one detail: "animalT0HeadA1Camp2" is a head but "animalT0HeadA2Camp2" a
    // plain part, and "sensorHunterHitBox" is a plain sensor although it begins with
    // "sensorHunterHit".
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
    // The theme digit and a camp suffix make no difference here: "animalT0ArmB2Camp1" is as
    // slender as "animalT3LegA1".
    for (const char* slender : {"animalT1NoseA1", "animalT0ArmB2Camp1", "animalT3LegA1"})
        EXPECT_EQ(getPartHold(slender), PartHold::slender) << slender;
    for (const char* firm : {"animalT1BodyA1", "animalT2HeadA1", "groundA1"})
        EXPECT_EQ(getPartHold(firm), PartHold::firm) << firm;
}

}  // namespace
