/*
 * Traces a throw as a row of dots and reads the line back as one opacity for each dot, 0 where it
 * is hidden. The fade runs on a clock that the tests move by hand, so each must update it before
 * the dots can show.
 */
#include "hunter/ThrowGuide.h"

#include <algorithm>

#include "data/kWeaponData.h"
#include "support/EngineTest.h"
#include "velmoraCppLibs/scheduler/XQPassiveScheduler.h"

namespace {

class ThrowGuideTest : public EngineTest {
protected:
    ThrowGuideTest() {
        folder.writePicture("dot.png", 2, 2);
        // Growing to 70 and shrinking to 24 must leave exactly 24 children, as the expected lists
        // below count on.
        guide->setDotCount(70);
        guide->setDotCount(24);
        guide->fadeIn(clock);
    }

    std::vector<int> trace(const kWeaponData& weapon, float angle, float groundY) {
        guide->trace(weapon, weapon.getRestingFlight(), 8, angle, groundY);
        std::vector<int> opacities;
        for (const engine::Node* dot : guide->getChildren()) opacities.push_back(dot->getOpacity());
        return opacities;
    }

    engine::Retained<XQPassiveScheduler> clock = XQPassiveScheduler::create();
    engine::Retained<ThrowGuide> guide = ThrowGuide::create("dot.png");
    const kWeaponData spear{.weaponID = "A1", .gravityStart = 0.5F};
};

TEST_F(ThrowGuideTest, TheLineFadesInAndThinsOutOverItsLastNineDots) {
    clock->update(0.06F);
    // 102 is four tenths of 255.
    EXPECT_EQ(std::ranges::max(trace(spear, 30, -100)), 102);

    clock->update(1);
    // 15 full dots and 9 fading ones make 24; the fading ones fall by a tenth of 255 each, from
    // 230 to 26, rounded.
    std::vector<int> expected(15, 255);
    expected.insert(expected.end(), {230, 204, 179, 153, 128, 102, 77, 51, 26});
    EXPECT_EQ(trace(spear, 30, -100), expected);
}

TEST_F(ThrowGuideTest, TheLineEndsForGoodAtItsFirstDotNearTheGround) {
    clock->update(1);
    // With the ground at -9, the fourth dot is 3.8 above it and shows, while the fifth is 1.2
    // above and ends the line: 24 - 4 = 20.
    const std::vector<int> level = trace(spear, 90, -9);
    EXPECT_EQ(std::ranges::count(level, 0),
              20);  // It has dropped 5.2 at the fourth dot, and 7.8 at the fifth.

    // A boomerang's first dot is some 15 up: clear of the ground for any other weapon.
    EXPECT_EQ(std::ranges::max(trace({.weaponID = "F1"}, 30, 0)), 0);
    EXPECT_EQ(trace({.weaponID = "F1"}, 30, -10).front(), 255);
}

}  // namespace
