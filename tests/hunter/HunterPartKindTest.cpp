/*
 * Checks that getHunterPartKind sorts a body identifier by how it begins, so an ending such as
 * A1@T3 or H2 leaves the kind as it is.
 */
#include "hunter/HunterPartKind.h"

#include <gtest/gtest.h>

namespace {

TEST(HunterPartKindTest, EachPartOfHisAssemblyIsToldByTheBeginningOfItsIdentifier) {
    const struct {
        const char* bodyID;
        HunterPartKind kind;
    } cases[] = {
        {"hunterBodyA1", HunterPartKind::trunk},     {"hunterBodyA1@T3", HunterPartKind::trunk},
        {"hunterHeadA1", HunterPartKind::head},      {"hunterFurA1", HunterPartKind::fur},
        {"hunterNeckA1", HunterPartKind::limb},      {"hunterHandB1", HunterPartKind::limb},
        {"weaponA1", HunterPartKind::weapon},        {"weaponH2", HunterPartKind::weapon},
        {"sensorHunterHit", HunterPartKind::sensor},
    };
    // The identifier is printed because the cases share one line.
    for (const auto& [bodyID, kind] : cases) EXPECT_EQ(getHunterPartKind(bodyID), kind) << bodyID;
}

}  // namespace
