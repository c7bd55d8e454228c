/*
 * Plays against real save files on disk and checks what is written, what is kept aside and what
 * the player is told. The game's preferences() are opened on a path first, and data() then loads
 * from them; a win changes the records in memory, and a delayed write-out carries them to the
 * file. Saved progress is read back through a fresh Preferences, which sees the disk and not the
 * game's memory. The parametrised tests repeat this with spoilt saves and with obstacles to
 * reading or writing.
 */
#include <filesystem>
#include <optional>
#include <system_error>

#include "data/StoredKey.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "support/DataTest.h"
#include "support/SaveObstacles.h"
#include "support/Unprivileged.h"

using testing::SizeIs;

namespace {

namespace fs = std::filesystem;

class SaveFileTest : public DataTest {
protected:
    // A save of a player who has won the first ten days of the first hunt.
    void writeSave() const {
        // A store of its own, so the game's preferences() know nothing of this file until they
        // open it themselves.
        engine::Preferences earlier;
        earlier.open(path);
        earlier.setString("ntd1", progressCode({kYes, 0, 0, kNo, 11, kYes, 9990, 9990}));
        earlier.setString("nsd1", progressCode({kYes, 1000, 1, 1}) + "@" + progressCode({1}));
        ASSERT_TRUE(earlier.flush());
    }

    static void winADay() {
        data().setCurrentTheme(1);
        // The newest open day is won, so each call moves the theme one day further: from 1, two
        // calls lead to 3.
        data().setCurrentLevel(theme(1).getEnableLevel());
        data().updateUserGameData({.isWon = true});
        runFor(0.2F);
    }

    int savedIvory() const {
        engine::Preferences next;
        next.open(path);
        const auto record = engine::make<InventoryData>();
        record->setEncodeData(next.getString(StoredKey::inventory));
        return record->getIvory();
    }

    int savedDay() const {
        engine::Preferences next;
        next.open(path);
        const auto record = engine::make<ThemeData>();
        record->setEncodeData(next.getString("ntd1"));
        return record->getEnableLevel();
    }

    std::vector<fs::path> keptFiles() const {
        std::vector<fs::path> kept;
        for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path())) {
            if (entry.path().filename().string().starts_with("progress.txt.damaged-")) kept.push_back(entry);
        }
        return kept;
    }

    const std::string path = folder.pathOf("saves/progress.txt");
};

// An app in the background may be ended at any time without a word, and its timers stand still.
TEST_F(SaveFileTest, MadeInTheBackgroundReachesTheDiskAtOnce) {
    launch();
    engine::preferences().open(path);
    inventory().setIvory(100);
    data().saveInventoryData();
    runFor(0.2F);
    ASSERT_EQ(savedIvory(), 100);

    engine::director().enterBackground();
    inventory().addIvory(500);  // An ad's reward that arrives meanwhile.
    data().saveInventoryData();
    // No time passes between the save and this check, so the write must have happened inside the
    // call.
    EXPECT_EQ(savedIvory(), 600);
    engine::director().enterForeground();
    inventory().addIvory(1);
    data().saveInventoryData();
    EXPECT_EQ(savedIvory(), 600) << "in the foreground the write-out waits its tenth of a second";
    runFor(0.2F);
    EXPECT_EQ(savedIvory(), 601);
}

// A late save: every theme's days won, weapons bought, gifts and rounds counted.
TEST_F(SaveFileTest, AnyBitChangedInALateSaveIsTold) {
    engine::preferences().open(path);
    // With 37 retries, index 1 gets day 21, which is twenty days won, and a score of 20'000 - 37 =
    // 19'963, so the records agree with each other.
    for (int index = 1; index < kThemeCount; ++index) {
        theme(index).setIsUnlock(true);
        theme(index).setEnableLevel(20 * index + 1);
        theme(index).setBestScore(20'000 * index - 37);
        theme(index).setLastScore(theme(index).getBestScore());
        theme(index).setRetryCount(37);
    }
    for (int number = 1; number <= 27; ++number) {
        inventory().setIsUnlockWeapon(number, inventory().getWeaponDataVec()[number - 1].weaponID < "E");
    }
    inventory().setIvory(136'806);
    settings().setCountPlayGame(1'234);
    settings().resetRewardDaily();
    data().saveSettingData();
    data().saveAllThemeData();
    data().saveInventoryData();
    runFor(0.2F);
    const std::string whole = folder.read("saves/progress.txt");
    // Keeps the loop below from running over a nearly empty file and passing for nothing.
    ASSERT_GT(whole.size(), 2'000U);

    // Each change is read as the game reads it: damage raises the data-error alert.
    int untold = 0;
    int silentChanges = 0;
    for (std::size_t bit = 0; bit < whole.size() * 8; ++bit) {
        std::string changed = whole;
        // Flips a single bit: bit 13 lies in byte 1 and is flipped with 1 << 5.
        changed[bit / 8] = static_cast<char>(changed[bit / 8] ^ (1 << bit % 8));
        folder.write("saves/progress.txt", changed);
        engine::Preferences reader;
        reader.open(path);
        if (reader.getFound() != engine::Preferences::Found::damage) {
            ++untold;
            engine::Preferences original;
            original.open(folder.write("original", whole));
            for (const char* key :
                 {"nsd0", "ntd0", "ntd1", "ntd2", "ntd3", "ntd4", "nsd1", "_inVer", "_upVer"}) {
                // A change that goes untold and also alters a value is the worse case, so it is
                // counted apart.
                if (reader.getString(key) != original.getString(key)) ++silentChanges;
            }
        }
        // Opening a damaged save may leave a copy beside it; without this the folder would fill up
        // over thousands of rounds.
        for (const fs::path& kept : keptFiles()) fs::remove(kept);
    }
    EXPECT_EQ(untold, 0);
    EXPECT_EQ(silentChanges, 0);
}

// A backup put back, or a disk or a sync that came late: the save that it holds may be further on than
// this run's.
TEST_F(SaveFileTest, ASaveThatAppearsAfterTheStartIsKeptBesideTheNextAndToldOnce) {
    engine::preferences().open(path);
    // Loads while no file exists, so the save written next appears without the game's doing.
    data();
    writeSave();
    const std::string appeared = folder.read("saves/progress.txt");
    winADay();
    ASSERT_THAT(java.alerts, SizeIs(1));
    EXPECT_EQ(java.alerts[0].title, "Saved game kept aside");
    // Answered alerts stay in the list, so a size of 1 further down means that no second one came.
    FakeJava::answerAlert();
    winADay();
    // Two wins from day 1 lead to 3. The save that appeared stood at 11, and its day is not taken
    // over.
    EXPECT_EQ(savedDay(), 3);
    const auto kept = keptFiles();
    ASSERT_THAT(kept, SizeIs(1));
    EXPECT_EQ(engine::readWholeFile(kept[0]), appeared);
    EXPECT_THAT(java.alerts, SizeIs(1));
}

// As with HOME and XDG_DATA_HOME both unusable.
TEST_F(SaveFileTest, WithNowhereToSaveThePlayerIsToldOnce) {
    engine::preferences().openWithoutFile(make_error_code(std::errc::no_such_file_or_directory));
    winADay();
    ASSERT_THAT(java.alerts, SizeIs(1));
    EXPECT_EQ(java.alerts[0].title, "Progress not saved");
    FakeJava::answerAlert();
    winADay();
    EXPECT_EQ(theme(1).getEnableLevel(), 3);
    EXPECT_THAT(java.alerts, SizeIs(1));
}

// One way to spoil a save; the name becomes part of the test's name. A plain function pointer
// serves because the lambdas capture nothing.
struct Damage {
    const char* name;
    void (*spoil)(const std::string& path);
};

// Damage inside one record, in a file that reads well: stored as the game would store it.
void storeRecord(const std::string& path, const char* key, const std::string& code) {
    engine::Preferences store;
    store.open(path);
    store.setString(key, code);
    ASSERT_TRUE(store.flush());
}

class DamagedSaveFileTest : public SaveFileTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedSaveFileTest, RaisesTheDataErrorAndIsKeptBesideTheNewSave) {
    writeSave();
    GetParam().spoil(path);
    // Measured before the game opens the file, since path holds the new save by the end of the
    // test.
    const auto spoiltSize = fs::file_size(path);
    engine::preferences().open(path);
    data();
    ASSERT_THAT(java.alerts, SizeIs(1));
    EXPECT_EQ(java.alerts[0].title, "Game data error!");
    // writeSave had stored day 11, but nothing of a spoilt save is taken over and the game starts
    // at 1.
    EXPECT_EQ(theme(1).getEnableLevel(), 1);

    FakeJava::answerAlert();
    winADay();
    EXPECT_EQ(savedDay(), 2);
    const auto kept = keptFiles();
    ASSERT_THAT(kept, SizeIs(1));
    // Sizes are compared and not contents, as the huge save has 64 GiB.
    EXPECT_EQ(fs::file_size(kept[0]), spoiltSize);
    EXPECT_THAT(java.alerts, SizeIs(1));
}

// The first argument is empty, so the names carry no prefix. Huge shifts a std::uintmax_t because
// 64 << 30 does not fit a 32-bit int.
INSTANTIATE_TEST_SUITE_P(
    , DamagedSaveFileTest,
    testing::Values(
        Damage{"CutShort", [](const std::string& path) { fs::resize_file(path, fs::file_size(path) / 2); }},
        Damage{"Huge", [](const std::string& path) { fs::resize_file(path, std::uintmax_t{64} << 30); }},
        Damage{"DayPastTheEnding",
               [](const std::string& path) {
                   storeRecord(path, "ntd1",
                               DataTest::progressCode(
                                   {DataTest::kYes, 0, 0, DataTest::kNo, 102, DataTest::kYes, 0, 0}));
               }},
        Damage{"IvoryOutOfRange",
               [](const std::string& path) {
                   storeRecord(path, "nsd1",
                               DataTest::progressCode({DataTest::kYes, -5, 1, 1}) + "@" +
                                   DataTest::progressCode({1}));
               }},
        Damage{"NotANumber", [](const std::string& path) { storeRecord(path, "nsd0", "NaN"); }}),
    [](const auto& info) { return info.param.name; });

class UnreadableSaveFileTest : public SaveFileTest, public testing::WithParamInterface<SaveObstacle> {};

TEST_P(UnreadableSaveFileTest, IsToldOnceInTheLanguageAndPlayGoesOnUnsaved) {
    const SaveObstacle& obstacle = GetParam();
    java.answers["XQJSystemUtils.getSystemLanguageCode"] = std::string("de_DE");
    obstacle.put(path);
    // The obstacle is put while the rights are still there; they are dropped after that. Root may
    // read and write whatever the permissions say, so without stepping down the test would prove
    // nothing and is skipped.
    std::optional<Unprivileged> withoutRights;
    if (obstacle.isWithoutRights) withoutRights.emplace(folder);
    if (withoutRights && !withoutRights->getIsReady()) GTEST_SKIP() << "Root cannot step down here";

    engine::preferences().open(path);
    data();
    ASSERT_THAT(java.alerts, SizeIs(1));
    EXPECT_EQ(java.alerts[0].title, "Spielstand nicht lesbar");
    FakeJava::answerAlert();
    winADay();
    winADay();
    EXPECT_EQ(theme(1).getEnableLevel(), 3);
    withoutRights.reset();
    EXPECT_TRUE(obstacle.isUntouched(path));
    EXPECT_THAT(keptFiles(), testing::IsEmpty());
    EXPECT_THAT(java.alerts, SizeIs(1));

    obstacle.clear(path);
    winADay();
    // Day 1 plus three wins: the two that could not be saved are written along with the third.
    EXPECT_EQ(savedDay(), 4);
}

INSTANTIATE_TEST_SUITE_P(, UnreadableSaveFileTest, testing::ValuesIn(getReadObstacles()),
                         [](const auto& info) { return info.param.name; });

class FailedSaveTest : public SaveFileTest, public testing::WithParamInterface<SaveObstacle> {};

TEST_P(FailedSaveTest, IsToldOnceARunAndWrittenByTheNextSaveThatSucceeds) {
    const SaveObstacle& obstacle = GetParam();
    writeSave();
    engine::preferences().open(path);
    // The save is loaded before the obstacle is put, so it is the writing that fails and not the
    // reading.
    EXPECT_EQ(theme(1).getEnableLevel(), 11);
    obstacle.put(path);
    std::optional<Unprivileged> withoutRights;
    if (obstacle.isWithoutRights) withoutRights.emplace(folder);
    if (withoutRights && !withoutRights->getIsReady()) GTEST_SKIP() << "Root cannot step down here";

    winADay();
    ASSERT_THAT(java.alerts, SizeIs(1));
    EXPECT_EQ(java.alerts[0].title, "Progress not saved");
    FakeJava::answerAlert();
    winADay();
    EXPECT_THAT(java.alerts, SizeIs(1));
    withoutRights.reset();
    obstacle.clear(path);
    // The disk still has day 11 while the game in memory is at 13.
    EXPECT_EQ(savedDay(), 11);

    winADay();
    EXPECT_EQ(savedDay(), 14);
    obstacle.put(path);
    winADay();
    // A save succeeded in between, yet the limit is one alert for the whole run.
    EXPECT_THAT(java.alerts, SizeIs(1));
    obstacle.clear(path);
}

INSTANTIATE_TEST_SUITE_P(, FailedSaveTest, testing::ValuesIn(getWriteObstacles()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
