/*
 * Checks the easing curves at chosen points, and the interpolation of numbers and points built on
 * them.
 */
#include "velmoraCppLibs/utils/XQTweenUtils.h"

#include <gtest/gtest.h>

TEST(XQTweenUtilsTest, EachKindSelectsItsCurve) {
    struct Case {
        int kind;
        float progress, parameter, eased;
    };
    // For kind 1000 the parameter is the exponent, with 0 meaning 2: 0.5 gives 0.25, or 0.125 with
    // 3. Some curves pass 1 on their way.
    constexpr Case kCases[] = {
        {0, 0.25F, 0, 0.25F},     {2, 0.5F, 0, 0.7071F},     {4, 0.5F, 3, 0.25F},
        {17, 0.5F, 0, 0.96875F},  {23, 0.15F, 0, 1.3536F},   {23, 0.25F, 0.5F, 1.1768F},
        {1000, 0.5F, 0, 0.25F},   {1000, 0.5F, 3, 0.125F},   {1001, 0.5F, 0, 0.25F},
        {1002, 0.25F, 0, 0.125F}, {1002, 0.75F, 0, 0.875F},  {31, 0.25F, 0, 0.1464F},
        {999, 0.25F, 0, 0.1464F}, {1003, 0.25F, 0, 0.1464F},
    };
    for (const Case& c : kCases) {
        EXPECT_NEAR(XQTweenUtils::ease(c.progress, static_cast<TweenEase>(c.kind), c.parameter), c.eased,
                    2e-3)
            << c.kind;
    }
}

TEST(XQTweenUtilsTest, InterpolatesNumbersAndPointsAlike) {
    // A quarter of the way is covered at half time: 10 + 0.25 * 40 is 20.
    EXPECT_EQ(XQTweenUtils::tween(0.5F, 10, 50, TweenEase::quadIn), 20);
    EXPECT_EQ(XQTweenUtils::tweenPoint(0.5F, {10, 8}, {50, 0}, TweenEase::quadIn), engine::Vec2(20, 6));
}
