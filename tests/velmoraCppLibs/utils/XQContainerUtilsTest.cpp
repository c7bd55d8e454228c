/*
 * Checks the helpers that rotate, shuffle, search and print vectors, with attention to empty
 * lists, ties and distances beyond the length.
 */
#include "velmoraCppLibs/utils/XQContainerUtils.h"

#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ElementsAre;

TEST(XQContainerUtilsTest, SlidesToTheLeftAndWrapsRound) {
    std::vector list{1, 2, 3, 4};
    // Five steps over four items wrap round to one step to the left.
    XQContainerUtils::slideVector(list, 5);
    EXPECT_THAT(list, ElementsAre(2, 3, 4, 1));
    XQContainerUtils::slideVector(list, 4);
    // A negative distance changes nothing, just like the full turn before it.
    XQContainerUtils::slideVector(list, -1);
    EXPECT_THAT(list, ElementsAre(2, 3, 4, 1));

    list.clear();
    XQContainerUtils::slideVector(list, 1);
    EXPECT_TRUE(list.empty());
}

TEST(XQContainerUtilsTest, ShufflingReachesEveryOrder) {
    // A fixed seed makes the run repeatable; three items have six orders, and all must turn up.
    engine::seedRandom(1);
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 100; ++i) {
        std::vector list{1, 2, 3};
        XQContainerUtils::mixVector(list);
        ASSERT_THAT(list, testing::UnorderedElementsAre(1, 2, 3));
        orders.insert(list);
    }
    EXPECT_EQ(orders.size(), 6U);
}

TEST(XQContainerUtilsTest, SearchesGiveTheFirstAnswer) {
    EXPECT_EQ(XQContainerUtils::getFindIndex(std::vector{4, 7, 7}, 7), 1);
    EXPECT_EQ(XQContainerUtils::getFindIndex(std::vector{4, 7, 7}, 5), -1);
    EXPECT_TRUE(XQContainerUtils::isContain(std::vector{4, 7}, 4));
    // Both 3 and 7 lie 2 away from 5, and the first of them wins.
    EXPECT_EQ(XQContainerUtils::getNearIndex(std::vector{1, 9, 3, 7}, 5), 2);
    // The distances are 0.3 and 0.2, so they must not be cut to whole numbers.
    EXPECT_EQ(XQContainerUtils::getNearIndex(std::vector{1.0F, 1.5F}, 1.3F), 1);
    EXPECT_EQ(XQContainerUtils::getNearIndex(std::vector<int>{}, 5), -1);
}

TEST(XQContainerUtilsTest, WritesListsAsText) {
    EXPECT_EQ(XQContainerUtils::getJoinString({"a", "", "b"}, "|"), "a||b");
    EXPECT_EQ(XQContainerUtils::getJoinString({}, "|"), "");
    EXPECT_EQ(XQContainerUtils::getLogString<int>({1, 2}), "vector(2) { 1, 2 }");
    EXPECT_EQ(XQContainerUtils::getLogString<engine::Rect>({{1, 2, 3, 4}}),
              "vector(1) { {{1.000000, 2.000000}, {3.000000, 4.000000}} }");
}
