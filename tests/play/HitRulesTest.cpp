#include "play/HitRules.h"

#include "support/EngineTest.h"

namespace {

// The reach is 30 pixels for the smallest animal and 36 for the largest, just inside and just outside.
TEST(HitRulesTest, AWeakPointIsTakenOnlyWithinAReachThatGrowsWithTheAnimal) {
    const struct {
        float scale;
        engine::Vec2 offset;
        bool isTaken;
    } cases[] = {
        {1, {29.9F, 0}, true},    {1, {0, -30.1F}, false},    {1, {21, 21}, true},    {1, {22, 22}, false},
        {2.2F, {0, 35.9F}, true}, {2.2F, {-36.1F, 0}, false}, {2.2F, {25, 25}, true}, {2.2F, {26, 26}, false},
    };
    const engine::Vec2 hit{200, 100};
    for (const auto& [scale, offset, isTaken] : cases) {
        EXPECT_EQ(getIsWithinReach(hit + offset, hit, scale), isTaken)
            << "scale " << scale << ", offset " << offset.x << ", " << offset.y;
    }
}

// The smallest animal knocks with a might of 1 and the largest with 1.4.
TEST(HitRulesTest, EachKnockSendsItsVictimItsOwnWayAndHarderFromALargerAnimal) {
    const struct {
        Knock knock;
        engine::Vec2 smallest;
        engine::Vec2 largest;
    } cases[] = {
        {Knock::low, {-8, -5}, {-8, -7}},     {Knock::clipping, {-5, 5}, {-5, 7}},
        {Knock::lifting, {-5, 10}, {-5, 14}}, {Knock::strong, {-5, 17}, {-5, 23.8F}},
        {Knock::nudge, {-1, 2}, {-1, 2.8F}},  {Knock::toss, {2, 10}, {2, 14}},
        {Knock::seize, {-8, -5}, {-8, -7}},
    };
    for (const auto& [knock, smallest, largest] : cases) {
        SCOPED_TRACE(static_cast<int>(knock));
        EXPECT_THAT(getKnockVelocity(knock, 0), IsNear(smallest));
        EXPECT_THAT(getKnockVelocity(knock, 1), IsNear(largest));
    }
}

}  // namespace
