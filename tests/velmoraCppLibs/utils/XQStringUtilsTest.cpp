/*
 * Checks the text helpers: tests against lists of entries, splitting, replacing, composing names,
 * random characters and version numbers, and the zero filling of numbers. Most cases sit at the
 * edges, such as empty text, overlapping matches and missing parts.
 */
#include "velmoraCppLibs/utils/XQStringUtils.h"

#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "velmoraCppLibs/utils/XQNumberUtils.h"

using testing::ElementsAre;
using testing::IsEmpty;

TEST(XQStringUtilsTest, ListTestsLookForSubstrings) {
    struct Case {
        std::string_view text, entry;
        bool within, prefix, prefixOnly, suffix, suffixOnly;
    };
    // The "only" columns ask that the entry occurs nowhere else in the text. In "aaa" the entry
    // "aa" occurs twice, overlapping, so both are false. An empty entry is found at either end of
    // "ab", but in just one place in an empty text.
    constexpr Case kCases[] = {
        {"frontLeg2", "Leg", true, false, false, false, false},
        {"abcd", "ab", true, true, true, false, false},
        {"abcd", "cd", true, false, false, true, true},
        {"abab", "ab", true, true, false, true, false},
        {"aaa", "aa", true, true, false, true, false},
        {"ab", "abc", false, false, false, false, false},
        {"ab", "", true, true, false, true, false},
        {"", "", true, true, true, true, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.text << " with " << c.entry);
        // No text contains "zz", so the result rests on the second entry, which a search ending at
        // the first would miss.
        EXPECT_EQ(XQStringUtils::hasInVector(c.text, {"zz", c.entry}), c.within);
        EXPECT_EQ(XQStringUtils::hasPrefixInVector(c.text, {"zz", c.entry}), c.prefix);
        EXPECT_EQ(XQStringUtils::hasPrefixOnlyInVector(c.text, {"zz", c.entry}), c.prefixOnly);
        EXPECT_EQ(XQStringUtils::hasSuffixInVector(c.text, {"zz", c.entry}), c.suffix);
        EXPECT_EQ(XQStringUtils::hasSuffixOnlyInVector(c.text, {"zz", c.entry}), c.suffixOnly);
    }
    EXPECT_TRUE(XQStringUtils::hasInVector("head", std::vector<std::string>{"leg", "ea"}));
    EXPECT_FALSE(XQStringUtils::hasInVector("head", std::vector<std::string>{}));
}

TEST(XQStringUtilsTest, TheTwoSplitsDifferOnEmptyPieces) {
    // Splitting at a character keeps empty pieces, except one after the last separator.
    EXPECT_THAT(XQStringUtils::getSplitVector(",a,,b,", ','), ElementsAre("", "a", "", "b"));
    EXPECT_THAT(XQStringUtils::getSplitVector(",", ','), ElementsAre(""));
    EXPECT_THAT(XQStringUtils::getSplitVector("", ','), IsEmpty());

    // Splitting at a string drops the empty pieces. Matches are taken from the left, so "a:::b"
    // leaves a colon before the b, and an empty separator leaves the text whole.
    EXPECT_THAT(XQStringUtils::getSplitVector(",a,,b,", ","), ElementsAre("a", "b"));
    EXPECT_THAT(XQStringUtils::getSplitVector("a:::b", "::"), ElementsAre("a", ":b"));
    EXPECT_THAT(XQStringUtils::getSplitVector("ab", ""), ElementsAre("ab"));
}

TEST(XQStringUtilsTest, ReplacingNeverLooksIntoTheReplacement) {
    EXPECT_EQ(XQStringUtils::getReplaceString("a-a", "a", "aa"), "aa-aa");
    // Taking "ab" out of the middle forms a new "ab", which stays.
    EXPECT_EQ(XQStringUtils::getReplaceString("aabb", "ab", ""), "ab");
    EXPECT_EQ(XQStringUtils::getReplaceString("ab", "", "x"), "ab");
}

TEST(XQStringUtilsTest, ComposesNames) {
    EXPECT_EQ(XQStringUtils::getCompositeFileSuffix("a.b.png", "_on"), "a.b_on.png");
    EXPECT_EQ(XQStringUtils::getCompositeFileSuffix("bg", "_on"), "bg_on");
    // The leading underscore and digits are dropped and the next letter is made a capital before
    // the prefix is added.
    EXPECT_EQ(XQStringUtils::getCompositeMethodNamePrefix("_2stateChanged", "on"), "onStateChanged");
    EXPECT_EQ(XQStringUtils::getCompositeMethodNamePrefix("_2", "on"), "on");
}

TEST(XQStringUtilsTest, RandomCharactersCoverTheirAlphabet) {
    engine::seedRandom(1);
    std::set<std::string> any, upper, lower;
    // With 62 characters, 2000 draws leave hardly a chance of missing one. The upper and lower
    // sets have 36 each: 26 letters and 10 digits.
    for (int i = 0; i < 2000; ++i) {
        any.insert(XQStringUtils::getEngRandomChar());
        upper.insert(XQStringUtils::getEngRandomUpperChar());
        lower.insert(XQStringUtils::getEngRandomLowerChar());
    }
    EXPECT_EQ(any.size(), 62U);
    EXPECT_THAT(upper, testing::AllOf(testing::SizeIs(36), testing::Contains("Z")));
    EXPECT_THAT(lower, testing::AllOf(testing::SizeIs(36), testing::Contains("z")));
}

TEST(XQStringUtilsTest, VersionsBecomeComparableNumbers) {
    // The number is major * 1000000 + minor * 1000 + patch. Parts after the third are ignored,
    // empty ones are skipped, a part without leading digits counts as 0, fewer than three parts
    // give 0, and a number too large for an int becomes INT_MAX.
    const std::pair<const char*, int> cases[] = {
        {"1.2.3", 1002003},
        {"2.10.0", 2010000},
        {"1.2.3.4", 1002003},
        {"1..2.3b", 1002003},
        {"1.x.3", 1000003},
        {"1.2", 0},
        {"", 0},
        {"99999.0.0", INT_MAX},
    };
    for (const auto& [text, number] : cases) EXPECT_EQ(XQStringUtils::getVersionAsInt(text), number) << text;
}

TEST(XQNumberUtilsTest, ZerosGoInFrontOfTheWholeText) {
    EXPECT_EQ(XQNumberUtils::getFillZeroString(7, 3), "007");
    // The minus sign counts towards the width, and the zero goes before it.
    EXPECT_EQ(XQNumberUtils::getFillZeroString(-5, 3), "0-5");
    EXPECT_EQ(XQNumberUtils::getFillZeroString(1234, 3), "1234");
    EXPECT_EQ(XQNumberUtils::getFillZeroString(7, -1), "7");
}
