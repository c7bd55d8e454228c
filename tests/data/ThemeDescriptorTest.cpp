#include "data/ThemeDescriptor.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "data/Progress.h"

// A row copied for a new theme and left with the last one's keys would report one theme's progress as
// another's.
TEST(ThemeDescriptorTest, EveryKeyThatTheServiceIsToldIsToldOnce) {
    std::set<std::string> keys;
    for (const auto& identifier : BuildSettings::kServiceIdentifiers) keys.insert(identifier.localKey);
    auto told = keys.size();
    for (int theme = 0; theme < kThemeCount; ++theme) {
        SCOPED_TRACE(theme);
        const ThemeDescriptor& descriptor = getThemeDescriptor(theme);
        keys.insert(descriptor.leaderboard.localKey);
        EXPECT_EQ(descriptor.clearing.has_value(), theme != kTrainingTheme);
        if (descriptor.clearing) keys.insert(descriptor.clearing->localKey);
        told += descriptor.clearing ? 2 : 1;
        EXPECT_EQ(keys.size(), told);
    }
}

TEST(ThemeDescriptorTest, ANumberBeyondTheThemesHasTheTrainingCamps) {
    for (const int theme : {-1, kThemeCount})
        EXPECT_EQ(&getThemeDescriptor(theme), &getThemeDescriptor(kTrainingTheme));
}
