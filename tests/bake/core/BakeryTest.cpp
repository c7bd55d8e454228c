/*
 * Runs fresh Bakery objects over one temporary folder and compares job counts, files and problem
 * messages. Only the folder outlives a run, so whatever a later bakery knows of an earlier one it
 * has to find there.
 */
#include "bake/core/Bakery.h"

#include <filesystem>

#include <gmock/gmock.h>

#include "support/TemporaryFolder.h"

namespace bake {
namespace {

using testing::ElementsAre;

class BakeryTest : public testing::Test {
protected:
    using Files = std::vector<std::pair<std::string, std::string>>;

    Bakery makeBakery(std::string only = "") const {
        return Bakery({.resourceFolder = folder.getPath(), .only = std::move(only), .threadCount = 2});
    }

    // Returns how many jobs ran.
    size_t bakeFiles(const Files& files, std::string only = "") const {
        Bakery bakery = makeBakery(std::move(only));
        for (const auto& [path, bytes] : files) bakery.addFile(path, bytes);
        EXPECT_TRUE(bakery.run());
        return bakery.getRunCount();
    }

    bool exists(const char* path) const { return std::filesystem::exists(folder.pathOf(path)); }

    TemporaryFolder folder;
};

TEST_F(BakeryTest, RedoesOnlyWhatChangedOrWentMissing) {
    EXPECT_EQ(bakeFiles({{"x/a", "1"}, {"b", "2"}}), 2);
    EXPECT_EQ(bakeFiles({{"x/a", "1"}, {"b", "2"}}), 0);
    EXPECT_EQ(bakeFiles({{"x/a", "3"}, {"b", "2"}}), 1);
    EXPECT_EQ(folder.read("x/a"), "3");

    // The bytes of b stay the same, so only its missing file can account for the one job.
    std::filesystem::remove(folder.pathOf("b"));
    EXPECT_EQ(bakeFiles({{"x/a", "3"}, {"b", "2"}}), 1);
    EXPECT_EQ(folder.read("b"), "2");
}

TEST_F(BakeryTest, RemovesItsOwnStaleFilesUnlessASourceWasFaulty) {
    folder.write("foreign", "");
    bakeFiles({{"a", "1"}, {"b", "2"}});

    // This bakery is given no files, so a and b would both count as stale. The problem reported
    // before run() is what keeps them.
    Bakery faulty = makeBakery();
    faulty.getProblems().report({"b.svg", 3}, "broken");
    EXPECT_FALSE(faulty.run());
    EXPECT_TRUE(exists("b"));

    bakeFiles({{"a", "1"}});
    EXPECT_TRUE(exists("a"));
    EXPECT_FALSE(exists("b"));
    EXPECT_TRUE(exists("foreign"));
}

TEST_F(BakeryTest, WhatAFilterLeavesOutStaysAndIsBakedLater) {
    bakeFiles({{"a", "1"}, {"b", "1"}});
    EXPECT_EQ(bakeFiles({{"a", "2"}, {"b", "2"}}, "a"), 1);
    EXPECT_EQ(folder.read("b"), "1");
    // Only b is left to do: a was already baked with these bytes under the filter, while b still
    // holds 1.
    EXPECT_EQ(bakeFiles({{"a", "2"}, {"b", "2"}}), 1);
    EXPECT_EQ(folder.read("b"), "2");
}

TEST_F(BakeryTest, FailedJobHoldsBackLateJobsAndRunsAgain) {
    // In the second round the file early already exists with the right bytes, yet its job has to
    // run and fail again. Were it taken as done, run() would return true.
    for (const bool isBroken : {true, true, false}) {
        Bakery bakery = makeBakery();
        // Added before the job whose file it reads, so that isLate and not the order of adding
        // puts it second.
        bakery.add({.name = "late",
                    .run = [this](Output& output) { output.write("late", folder.read("early")); },
                    .isLate = true});
        bakery.add({.name = "early", .run = [isBroken](Output& output) {
                        output.write("early", "made");
                        if (isBroken) output.fail({"a.svg", 7}, "broken");
                    }});
        EXPECT_EQ(bakery.run(), !isBroken);
        EXPECT_EQ(exists("late"), !isBroken);
    }
    EXPECT_EQ(folder.read("late"), "made");
}

TEST_F(BakeryTest, ReportsBothSourcesOfAFileMadeTwice) {
    Bakery bakery = makeBakery();
    bakery.addFile("a", "1", {"first.svg", 2});
    bakery.addFile("a", "2", {"second.svg", 9});
    EXPECT_FALSE(bakery.run());
    EXPECT_THAT(bakery.getProblems().getMessages(),
                ElementsAre("second.svg:9: \"a\" is also made at first.svg:2"));
}

}  // namespace
}  // namespace bake
