/*
 * Checks angles, rotation, Bezier curves, distances and ratios against values worked out by hand.
 */
#include "velmoraCppLibs/utils/XQMathUtils.h"

#include "support/EngineTest.h"

using testing::ElementsAre;

TEST(XQMathUtilsTest, AnglesRunCounterClockwise) {
    EXPECT_NEAR(XQMathUtils::getDegree({1, 1}, {1, 5}), 90, 1e-4);
    // With one point, the angle is measured from the origin.
    EXPECT_NEAR(XQMathUtils::getDegree({-1, -1}), -135, 1e-4);
    EXPECT_THAT(XQMathUtils::getRotatePoint({10, 2}, XQMathUtils::toRadians(90)),
                IsNear(engine::Vec2(-2, 10)));
}

TEST(XQMathUtilsTest, AnglesAreReducedToHalfATurn) {
    // Whole turns are added or taken away: 270 - 360 is -90, and 725 - 720 is 5.
    const std::pair<float, float> cases[] = {{270, -90}, {-190, 170}, {725, 5}, {-45, -45}};
    for (const auto& [angle, reduced] : cases)
        EXPECT_NEAR(XQMathUtils::getDegreeUnder180(angle), reduced, 1e-3);
}

TEST(XQMathUtilsTest, CurvesIncludeBothEnds) {
    using engine::Vec2;
    // Two steps give three points. Halfway, the weights 1/4, 1/2 and 1/4 give x = 2 + 4 and y = 4.
    EXPECT_THAT(XQMathUtils::getBezierPointVector({0, 0}, {4, 8}, {16, 0}, 2),
                ElementsAre(Vec2(0, 0), Vec2(6, 4), Vec2(16, 0)));
    EXPECT_THAT(XQMathUtils::getBezierPointVector4P({0, 0}, {0, 27}, {27, 0}, {27, 27}, 3),
                ElementsAre(Vec2(0, 0), IsNear(Vec2(7, 13)), IsNear(Vec2(20, 14)), Vec2(27, 27)));
    // Zero steps still give both ends.
    EXPECT_THAT(XQMathUtils::getBezierPointVector({0, 0}, {4, 8}, {16, 0}, 0),
                ElementsAre(Vec2(0, 0), Vec2(16, 0)));
}

TEST(XQMathUtilsTest, MeasuresDistancesAndRatios) {
    EXPECT_EQ(XQMathUtils::getDistance({1, 1}, {4, 5}), 5);
    EXPECT_EQ(XQMathUtils::getCenterPoint({1, 1}, {4, 5}), engine::Vec2(2.5F, 3));
    EXPECT_EQ(XQMathUtils::getTargetScale(4, 10), 2.5F);
    // The range may run downwards: from 10 to 0, the value 2.5 has covered 7.5 of 10.
    EXPECT_EQ(XQMathUtils::getValueRatio(10, 0, 2.5F), 0.75F);
    EXPECT_EQ(XQMathUtils::getValueRatioLimit(0, 10, 15), 1);
    EXPECT_EQ(XQMathUtils::getValueRatioLimit(0, 10, -3), 0);
}
