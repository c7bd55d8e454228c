#include "whole/Storm.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/io/Preferences.h"
#include "support/GameTest.h"
#include "support/TemporaryFolder.h"
#include "whole/ProgressWatch.h"
#include "whole/StormTrace.h"

namespace {

// For a long run, many processes, each with a seed of its own (here 1001):
//   SPEARFALL_STORM_SEED=1000 SPEARFALL_STORM_MINUTES=60 whole_game_tests --gtest_filter='Seeds/*/0'
// With SPEARFALL_STORM_TRACE=FOLDER, the storm of seed N also writes its trace to FOLDER/storm-N.txt,
// which two runs of the same seed write alike, byte for byte.
int readSetting(const char* variable, int fallback) {
    const char* text = std::getenv(variable);
    return text ? engine::parseInt(text) : fallback;
}

class StormTest : public GameTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        engine::preferences().open(saveFile);
        GameTest::SetUp();
    }

    const std::string saveFile = folder.pathOf("progress.txt");

    static void loadLateGame() {
        for (int theme = 1; theme < kThemeCount; ++theme) {
            ThemeData& record = *data().getThemeDataVec()[theme];
            record.setIsUnlock(true);
            record.setEnableLevel(kEndingLevel - engine::randomBelow(45));
            record.setBestScore((record.getEnableLevel() - 1) * 1000);
        }
        InventoryData& inventory = *data().getInventoryData();
        inventory.setIvory(60'000);
        for (int weapon = 1; weapon <= std::ssize(inventory.getWeaponDataVec()); ++weapon) {
            const bool isBought = engine::randomBelow(2) != 0;
            inventory.setIsUnlockWeapon(weapon, inventory.getIsUnlockWeapon(weapon) || isBought);
        }
        data().saveAllThemeData();
        data().saveInventoryData();
        data().loadInventoryData();
    }

    // Random taps seldom get far along a strip, so most gusts of a late game begin at some day.
    static void jumpIntoARound() {
        const int theme = engine::randomBelow(kThemeCount);
        const int last = theme == kTrainingTheme
                             ? 4
                             : std::min(data().getThemeDataVec()[theme]->getEnableLevel(), kLastLevel);
        const int day = 1 + engine::randomBelow(last);
        showRound(theme, day, chooseOwnedWeapon());
        data().saveInventoryData();  // As the weapon screen does with a choice.
    }

    // As the weapon screen lets the player choose; counted from 1.
    static int chooseOwnedWeapon() {
        std::vector<int> owned;
        const InventoryData& inventory = *data().getInventoryData();
        for (int weapon = 1; weapon <= std::ssize(inventory.getWeaponDataVec()); ++weapon) {
            if (inventory.getIsUnlockWeapon(weapon)) owned.push_back(weapon);
        }
        return owned[engine::randomBelow(static_cast<int>(owned.size()))];
    }
};

}  // namespace

// Odd seeds start as a new player, even ones late in the game. The progress is checked after every
// step, and at the title screen after every minute it must all be on disk.
TEST_P(StormTest, NothingBreaksNothingStaysLockedAndNoProgressIsLost) {
    const int seed = readSetting("SPEARFALL_STORM_SEED", 0) + GetParam();
    const bool isLateGame = seed % 2 == 0;
    engine::seedRandom(seed);
    if (isLateGame) loadLateGame();
    runFor(1);

    ProgressWatch watch(saveFile);
    const char* traceFolder = std::getenv("SPEARFALL_STORM_TRACE");
    const std::unique_ptr<StormTrace> trace =
        traceFolder ? std::make_unique<StormTrace>(fmt::format("{}/storm-{}.txt", traceFolder, seed))
                    : nullptr;
    Storm storm(java, seed, [&](long tick) {
        watch.look(tick);
        if (trace) trace->write(tick);
    });
    for (int minute = 0; minute < readSetting("SPEARFALL_STORM_MINUTES", 10); ++minute) {
        SCOPED_TRACE(testing::Message() << "seed " << seed << ", minute " << minute);
        if (isLateGame && minute % 3 > 0) jumpIntoARound();
        storm.rage(60);
        ASSERT_TRUE(storm.findWayToTitle()) << "stuck in " << scenes().getCurrentSceneKey();
        ASSERT_THAT(log.getErrors(), testing::IsEmpty());
        watch.restartFromDisk();
        ASSERT_FALSE(HasFailure());
    }
    std::printf("The storm of seed %d ran %ld ticks.\n", seed, storm.getTick());

    EXPECT_GT(data().getSettingData()->getCountPlayGame(), 0) << "the storm never finished a round";
}

INSTANTIATE_TEST_SUITE_P(Seeds, StormTest, testing::Range(1, 9));

namespace {

constexpr const char* kStormOfSeedTwo =
    "Seeds/StormTest.NothingBreaksNothingStaysLockedAndNoProgressIsLost/1";

// Runs the storm of seed 2 for two minutes in a new process of this program, which writes its trace
// into the folder.
bool traceInAnotherProcess(const std::string& folder) {
    setenv("SPEARFALL_STORM_SEED", "0", 1);
    setenv("SPEARFALL_STORM_MINUTES", "2", 1);
    setenv("SPEARFALL_STORM_TRACE", folder.c_str(), 1);
    const std::string filter = fmt::format("--gtest_filter={}", kStormOfSeedTwo);
    char program[] = "/proc/self/exe";
    char* arguments[] = {program, const_cast<char*>(filter.c_str()), nullptr};
    std::fflush(stdout);
    pid_t child = 0;
    int status = 0;
    return posix_spawn(&child, program, nullptr, nullptr, arguments, environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

// The first line at which the traces part, with both versions of it; empty when they are alike.
std::string findFirstDifference(const std::string& first, const std::string& second) {
    std::istringstream firstLines(first);
    std::istringstream secondLines(second);
    std::string firstLine;
    std::string secondLine;
    for (int line = 1;; ++line) {
        const bool hasFirst = static_cast<bool>(std::getline(firstLines, firstLine));
        const bool hasSecond = static_cast<bool>(std::getline(secondLines, secondLine));
        if (!hasFirst && !hasSecond) return {};
        if (hasFirst != hasSecond || firstLine != secondLine)
            return fmt::format("line {}:\n  {}\n  {}", line, hasFirst ? firstLine : "(the end)",
                               hasSecond ? secondLine : "(the end)");
    }
}

}  // namespace

// A clock, a thread or an address that the storm came to depend on would part the two.
TEST(StormRepeatTest, ASeedPlaysTheSameStormInTwoProcesses) {
    const TemporaryFolder folder;
    ASSERT_TRUE(traceInAnotherProcess(folder.pathOf("first")));
    ASSERT_TRUE(traceInAnotherProcess(folder.pathOf("second")));
    const std::string first = folder.read("first/storm-2.txt");
    ASSERT_THAT(first, testing::HasSubstr("GameScene")) << "the storm played no round";
    EXPECT_EQ(findFirstDifference(first, folder.read("second/storm-2.txt")), "");
}
