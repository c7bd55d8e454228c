/*
 * Drives ThrowAim with finger and weapon positions and reads back its angle and power. The aim
 * follows the line between the two points, so either of them can change it.
 */
#include "hunter/ThrowAim.h"

#include "support/EngineTest.h"
#include "velmoraCppLibs/utils/XQMathUtils.h"

namespace {

class ThrowAimTest : public EngineTest {
protected:
    // Where a finger aims a weapon at the origin.
    static engine::Vec2 pull(float angle, float distance) {
        return XQMathUtils::getRotatePoint({0, -distance}, -XQMathUtils::toRadians(angle));
    }

    ThrowAim aim;
};

TEST_F(ThrowAimTest, APullSetsAngleAndPowerSnapsNearItsLimitsAndIsCalledOffBeyondThem) {
    const struct {
        float direction, distance, angle, power;
    } cases[] = {
        {70, 50, 70, 4},  {70, 200, 70, 8}, {125, 50, 110, 4}, {-15, 50, 10, 4},
        {150, 50, 45, 0}, {-25, 50, 45, 0}, {70, 9, 45, 0},
    };
    for (const auto& expected : cases) {
        // Each case starts from a fresh pull at 45, so none rests on the case before. Angles just
        // outside 10 to 110 snap to the limit; 150 and -25, or a pull of only 9, must leave 45 and
        // no power.
        aim.drag(pull(45, 30), {}, false);
        EXPECT_TRUE(aim.drag(pull(expected.direction, expected.distance), {}, false));
        EXPECT_NEAR(aim.angle, expected.angle, 0.01) << expected.direction;
        EXPECT_NEAR(aim.power, expected.power, 0.01) << expected.direction;
    }
}

TEST_F(ThrowAimTest, AMovingWeaponChangesTheAimOfARestingFingerButNeverGivesItPower) {
    aim.press({-50, 0}, false);
    // The finger is now 50 left of the weapon and 50 below it, hence 45.
    EXPECT_FALSE(aim.drag({-50, 0}, {0, 50}, false));
    EXPECT_NEAR(aim.angle, 45, 0.01);
    EXPECT_EQ(aim.power, 0);

    aim.drag({-40, 0}, {}, false);
    // The finger has moved by now, so the distance counts: 40 + 20 = 60.
    aim.drag({-40, 0}, {20, 0}, false);
    EXPECT_FLOAT_EQ(aim.power, 5);
}

TEST_F(ThrowAimTest, TheDragSoundsOnlyAfterSomeWayAndWhenAsked) {
    folder.write("weapon_drag1.wav", "");
    aim.press({-50, 0}, false);
    // From the press at -50, one unit is silent, the second sounds and the third adds nothing.
    for (const auto& [x, withSound, sounds] :
         {std::tuple{-51.0F, true, 0U}, {-52.0F, true, 1U}, {-53.0F, true, 1U}, {-60.0F, false, 1U}}) {
        aim.drag({x, 0}, {}, withSound);
        EXPECT_EQ(sound.effects.size(), sounds) << x;
        runFor(0.1F);
    }
}

}  // namespace
