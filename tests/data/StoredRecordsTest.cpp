/*
 * Checks how settings, theme progress and inventory pass between their objects in memory and the
 * scrambled lists of numbers kept under short keys in the preferences. Many tests fill the store
 * first and only then call data(), settings(), theme() or inventory(), because the first such call
 * reads the records; a record put in later needs an explicit load. Lists under nsd0 and ssd0 are
 * made with settingsCode, the others with progressCode, and an inventory is two lists joined by an
 * @. A failed check shows as an entry in java.alerts, and answering that alert resets the stored
 * progress.
 */
#include <cstdlib>
#include <limits>

#include "data/BuildSettings.h"
#include "data/StoredFields.h"
#include "data/StoredList.h"
#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "support/DataTest.h"
#include "support/Paths.h"
#include "velmoraCppLibs/audio/XQAudio.h"
#include "velmoraCppLibs/data/XQEncoder.h"

using testing::FieldsAre;
using testing::IsEmpty;

namespace {

class StoredRecordsTest : public DataTest {
protected:
    // The key has to be the one the code was made with: kSettingsKey for settings, kProgressKey
    // for themes and the inventory.
    static std::vector<int> unscramble(const std::string& code, const char* key) {
        return XQEncoder::getInstance()->getIntegerVectorFromCode(code, key);
    }

    // A theme's numbers in stored order: unlocked, retries, drops, a fixed flag, the level
    // reached, a second fixed flag, last score, best score. The best score is 7000 here, so a
    // higher lastScore makes a record whose best lags behind its last.
    static std::string themeCode(int level, int lastScore = 0) {
        return progressCode({kYes, 4, 5, kNo, level, kYes, lastScore, 7000});
    }

    // A reference to the preferences that the game itself uses, so what a test sets here is what
    // the loading code finds.
    engine::Preferences& store = engine::preferences();
};

TEST_F(StoredRecordsTest, ANewPlayerHasTwoOpenThemesAndOnlyVersionMarksStored) {
    for (int index = 0; index < kThemeCount; ++index) {
        EXPECT_EQ(theme(index).getIsUnlock(), index < 2);
        EXPECT_EQ(theme(index).getEnableLevel(), index < 2 ? 1 : 0);
    }
    EXPECT_EQ(inventory().getCurrentWeaponData().weaponID, "A1");
    // Weapons count from 1 to 27, so 0 and 28 also check that a number on either side of the table
    // reads as locked.
    for (int weapon = 0; weapon <= 28; ++weapon)
        EXPECT_EQ(inventory().getIsUnlockWeapon(weapon), weapon == 1);
    EXPECT_EQ(data().getCampNumberVec().front(), 1);
    EXPECT_THAT(data().getCampNumberVec(), testing::UnorderedElementsAre(1, 2, 3, 4));
    EXPECT_EQ(data().getStoreAppURL(), "");
    for (const char* key : {"_inVer", "_upVer"}) EXPECT_EQ(store.getString(key), "2.0.0");
    for (const char* key : {"nsd0", "nsd1", "ntd0", "_lancode"}) EXPECT_EQ(store.getString(key), "");
    EXPECT_THAT(java.alerts, IsEmpty());
}

// Neighbouring numbers all differ, so two fields that changed places would show. The settings'
// fifth and tenth entries and the theme's fourth and sixth are fixed flags, which have no getter
// to compare.
TEST_F(StoredRecordsTest, EveryFieldKeepsItsPlaceInTheStoredLists) {
    const std::string storedSettings =
        settingsCode({kYes, kNo, 2, 3, kNo, 5, kYes, 7, 8, kNo, kYes, 11, 12, 13});
    const std::string storedTheme = themeCode(101, 6000);
    // The flag at index n belongs to weapon n + 1. Index 26 therefore unlocks weapon 27, the one
    // selected in the purse below, whose ID is I3; without that flag the selection would fall back
    // to weapon 1.
    std::vector<int> unlocks(27);
    unlocks[0] = unlocks[26] = 1;
    store.setString("nsd0", storedSettings);
    store.setString("ntd4", storedTheme);
    store.setString("nsd1", progressCode({kYes, 900, 2, 27}) + "@" + progressCode(unlocks));

    const SettingData& s = settings();
    EXPECT_THAT(std::tuple(s.getIsMuteSound(), s.getIsMuteMusic(), s.getIsRating(), s.getIsThemeGuiding(),
                           s.getIsRewardedNewYear()),
                FieldsAre(true, false, true, false, true));
    EXPECT_THAT(std::tuple(s.getCountPlayGame(), s.getCountAdsView(), s.getCountShowRating(),
                           s.getCountHitHeadshot(), s.getCountHitWeakpoint(), s.getSecondDailyReward(),
                           s.getCountDailyRewardOrNoAds(), s.getSecondRewardAds()),
                FieldsAre(2, 3, 5, 7, 8, 11, 12, 13));
    const ThemeData& t = theme(4);
    EXPECT_THAT(std::tuple(t.getIsUnlock(), t.getRetryCount(), t.getDropCount(), t.getEnableLevel(),
                           t.getLastScore(), t.getBestScore()),
                FieldsAre(true, 4, 5, 101, 6000, 7000));
    EXPECT_THAT(
        std::tuple(inventory().getIvory(), inventory().getSyncedIvory(), inventory().getSelectedCostume()),
        FieldsAre(900, 900, 2));
    EXPECT_EQ(inventory().getCurrentWeaponData().weaponID, "I3");
    EXPECT_TRUE(inventory().getIsUnlockWeapon(inventory().getSelectedWeapon()));
    // Loading also hands the two mute settings to the audio player: the first flag mutes the
    // effects, the second the music.
    EXPECT_TRUE(XQAudio::getInstance()->getIsMuteFX());
    EXPECT_FALSE(XQAudio::getInstance()->getIsMuteBGM());

    // Compares the numbers and not the scrambled text, so the check does not depend on equal lists
    // giving equal codes.
    EXPECT_EQ(unscramble(s.getEncodeData(), BuildSettings::kSettingsKey),
              unscramble(storedSettings, BuildSettings::kSettingsKey));
    EXPECT_EQ(unscramble(t.getEncodeData(), BuildSettings::kProgressKey),
              unscramble(storedTheme, BuildSettings::kProgressKey));
}

// With no way for the separator to overlap itself, no number next to it can shift where it is found.
TEST_F(StoredRecordsTest, ListsOfAnyValuesReadBack) {
    XQEncoder& encoder = *XQEncoder::getInstance();
    // The separator between two numbers is the binary form of this key without its dashes. It has
    // to be longer than 32 digits, or a single int could contain it whole.
    std::string separator = encoder.getBinaryFromString(encoder.getForm()->getPromiseKey());
    std::erase(separator, '-');
    ASSERT_GT(separator.size(), 32);
    std::vector<int> values = {0, std::numeric_limits<int>::max()};
    for (std::size_t length = 1; length < separator.size(); ++length) {
        // No beginning of the separator may also be its end. With a separator of 101, for example,
        // the digits 10101 would hold it at two places, and a reader could cut at the wrong one.
        EXPECT_FALSE(separator.ends_with(separator.substr(0, length))) << length;
        // The two halves of the separator, taken as numbers, are the neighbours that most resemble
        // it, so they test the cutting hardest.
        values.push_back(XQEncoder::getIntegerFromBinary(separator.substr(0, length)));
        values.push_back(XQEncoder::getIntegerFromBinary(separator.substr(length)));
    }
    // The shift runs through 0 to 31 again and again, so short numbers turn up as often as long
    // ones.
    for (int i = 0; i < 2000; ++i) values.push_back(static_cast<int>(engine::randomBits() >> (i % 32)));
    EXPECT_EQ(unscramble(encoder.getCodeFromIntegerVector(values, "KEY"), "KEY"), values);
}

// Each field is brought into its own range, not only under the ceiling that every number shares.
TEST_F(StoredRecordsTest, SavingNeverWritesARecordThatFailsItsChecks) {
    theme(1).setLastScore(-5);
    theme(2).setEnableLevel(kEndingLevel + 1);
    inventory().setIvory(std::numeric_limits<int>::max());
    settings().setCountDailyRewardOrNoAds(101);
    data().saveAllThemeData();
    data().saveInventoryData();
    data().saveSettingData();
    data().loadAllThemeData();
    data().loadInventoryData();
    data().loadSettingData();
    EXPECT_THAT(log.getErrors(), IsEmpty());
    EXPECT_EQ(theme(1).getLastScore(), 0);
    EXPECT_EQ(theme(2).getEnableLevel(), kEndingLevel);
    EXPECT_EQ(inventory().getIvory(), StoredList::kMostStored);
    EXPECT_EQ(settings().getCountDailyRewardOrNoAds(), 100);
}

// The document's table of values is the one that the records read and write by.
TEST_F(StoredRecordsTest, TheSavesDocumentShowsEveryStoredField) {
    // A document that cannot be read counts as empty, and the ASSERT on the start mark then ends
    // the test.
    const std::string document = engine::files().read(sourcePath("docs/saves.md")).value_or("");
    constexpr std::string_view kStart = "<!-- The stored fields: made by describeStoredRecords. -->\n";
    const std::size_t start = document.find(kStart);
    ASSERT_NE(start, std::string::npos);
    // The table ends at the first blank line. Taking end + 1 keeps the first of the two line
    // breaks, since the described text ends its last row with one.
    const std::size_t end = document.find("\n\n", start);
    EXPECT_EQ(document.substr(start + kStart.size(), end + 1 - start - kStart.size()),
              describeStoredRecords());
}

TEST_F(StoredRecordsTest, AWeaponOutsideTheTableIsTheFirstAndExtraFlagsAreIgnored) {
    // Forty flags are 13 more than there are weapons. The 9 at index 30 is no valid flag, but it
    // lies past the 27 that are read and so raises no error.
    std::vector<int> unlocks(40, 1);
    unlocks[30] = 9;
    for (int weapon : {0, 28}) {
        store.setString("nsd1", progressCode({kYes, 0, 1, weapon}) + "@" + progressCode(unlocks));
        // The data is already in memory on the second pass, so without this load the record for
        // weapon 28 would not be read.
        data().loadInventoryData();
        EXPECT_FALSE(inventory().getIsDataError());
        EXPECT_EQ(inventory().getSelectedWeapon(), 1);
    }
}

TEST_F(StoredRecordsTest, ABadUnlockFlagStopsTheReading) {
    // The purse is read before the flags, so its 50 ivory stay. Of the flags 1, 1, 2, 1 the first
    // two are taken, the 2 fails, and weapon 4 stays locked although its own flag is 1.
    inventory().setEncodeData(progressCode({kYes, 50}) + "@" + progressCode({1, 1, 2, 1}));
    EXPECT_TRUE(inventory().getIsDataError());
    EXPECT_EQ(inventory().getIvory(), 50);
    EXPECT_THAT(std::tuple(inventory().getIsUnlockWeapon(2), inventory().getIsUnlockWeapon(3),
                           inventory().getIsUnlockWeapon(4)),
                FieldsAre(true, false, false));
}

TEST_F(StoredRecordsTest, OldRecordsAreTakenOverOnceAndNewerOnesWin) {
    // The ssd keys are the old ones and the nsd and ntd keys the new. Both settings records hold a
    // play count, and the newer 40 wins over the older 30.
    store.setString("ssd0", settingsCode({kNo, kNo, 30, 6}));
    store.setString("nsd0", settingsCode({kNo, kNo, 40}));
    store.setString("ssd1", themeCode(9, 7990));
    EXPECT_EQ(settings().getCountPlayGame(), 40);
    // Joining the two strings checks in one go that both old records are gone after the takeover.
    EXPECT_EQ(store.getString("ssd0") + store.getString("ssd1"), "");

    data().loadSettingData();
    data().loadAllThemeData();
    // The newer settings list ends after its third number, so the 6 ad views come from the old
    // one. The old keys are empty by now, so this second load cannot have fetched them from there.
    EXPECT_EQ(settings().getCountAdsView(), 6);
    EXPECT_EQ(theme(1).getEnableLevel(), 9);
    // The record holds a best score of 7000 beside a last score of 7990, and the best is raised to
    // match the last.
    EXPECT_EQ(theme(1).getBestScore(), 7990);
}

// Saves that keep coming, as fast as taps, must not hold back the write-out of the first.
TEST_F(StoredRecordsTest, ABurstOfSavesIsWrittenOutATenthOfASecondAfterItsFirstAndSoIsAReset) {
    store.open(folder.pathOf("save"));
    data().saveInventoryData();
    runFor(0.07F);
    EXPECT_EQ(folder.read("save"), "");
    data().saveInventoryData();
    // This is 0.12 s after the first save but 0.05 s after the second. A wait that each save
    // started anew would still be running here, and the file would be empty.
    runFor(0.05F);
    EXPECT_THAT(folder.read("save"), testing::HasSubstr("nsd1"));

    data().resetInventoryData();
    runFor(0.12F);
    EXPECT_THAT(folder.read("save"), testing::Not(testing::HasSubstr("nsd1")));
}

class NextProcessTest : public StoredRecordsTest, public testing::WithParamInterface<bool> {};

// The death test runs the lambda in a child process, which plays, saves and ends; the parent then
// opens the same file as the next start would. The parent's own memory holds nothing of the win,
// so the three values can come from the file alone.
TEST_P(NextProcessTest, ReadsProgressSavedInTheLastMoment) {
    const auto winADayAndLeave = [this] {
        store.open(folder.pathOf("save"));
        launch();
        data().setCurrentTheme(1);
        data().updateUserGameData({.isWon = true});
        data().saveUserGameData();
        // No time passes between the save and this call, so the delayed write-out has not come
        // round yet. Going to the background or shutting down has to write the file itself.
        GetParam() ? engine::director().enterBackground() : engine::director().shutDown();
        // _Exit runs no destructors and no exit handlers, so nothing after the line above can
        // write the file in its place.
        std::_Exit(0);
    };
    ASSERT_EXIT(winADayAndLeave(), testing::ExitedWithCode(0), "");

    store.open(folder.pathOf("save"));
    EXPECT_EQ(theme(1).getEnableLevel(), 2);
    EXPECT_EQ(inventory().getIvory(), 100);
    EXPECT_EQ(settings().getCountPlayGame(), 1);
}

INSTANTIATE_TEST_SUITE_P(, NextProcessTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "KilledInTheBackground" : "Closed"; });

// One stored record and whether reading it should raise the alert.
struct Damage {
    const char* name;
    const char* key;
    std::vector<int> entries;
    // Joined to the entries after an @ when not empty. An inventory row without them therefore
    // stores a purse with no second list, which is itself damage.
    std::vector<int> unlocks;
    bool raisesAlert = true;
};

class DamagedRecordTest : public StoredRecordsTest, public testing::WithParamInterface<Damage> {
public:
    static constexpr int kTop = StoredList::kMostStored;

    // Entries stand in stored order, and a list may stop early, since missing fields keep their
    // defaults. The limits are tried from both sides: level 101 passes in LongRecord and 102 fails
    // in DayPastTheEnding, while kTop passes in EveryNumberAtItsTop and kTop + 1 fails. In
    // LongRecord the -1 after the eighth number is not read and so does no harm.
    static std::vector<Damage> getCases() {
        return {
            {"UnknownFlag", "nsd0", {kNo, 77}},
            {"UnknownReservedFlag", "nsd0", {kNo, kNo, 0, 0, 77}},
            {"NegativeCounter", "nsd0", {kNo, kNo, -3}},
            {"OldSettings", "ssd0", {77}},
            {"OldTheme", "ssd1", {77}},
            {"DayPastTheEnding", "ntd3", {kYes, 0, 0, kNo, 102}},
            {"NegativeIvory", "nsd1", {kYes, -1}, {1}},
            {"FirstWeaponFlag", "nsd1", {kYes, 0, 1, 1, 2}, {1}},
            {"NoUnlockList", "nsd1", {kYes, 0, 1, 1}},
            {"CounterPastTheTop", "nsd0", {kNo, kNo, 0, 0, kNo, kTop + 1}},
            {"DailyRewardsPastAHundred", "nsd0", {kNo, kNo, 0, 0, kNo, 0, kNo, 0, 0, kNo, kNo, 0, 101}},
            {"ScorePastTheTop", "ntd3", {kYes, 0, 0, kNo, 5, kYes, kTop + 1}},
            {"IvoryPastTheTop", "nsd1", {kYes, kTop + 1, 1, 1}, {1}},
            {"NegativeCostume", "nsd1", {kYes, 0, -1, 1}, {1}},
            {"EveryNumberAtItsTop",
             "nsd0",
             {kNo, kNo, kTop, kTop, kNo, kTop, kNo, kTop, kTop, kNo, kNo, kTop, 100, kTop},
             {},
             false},
            // The fixed flags are never used, so either flag number loses nothing.
            {"ReservedFlagTrue", "nsd0", {kNo, kNo, 0, 0, kYes}, {}, false},
            {"FixedThemeFlagsSwapped", "ntd3", {kYes, 0, 0, kYes, 5, kNo}, {}, false},
            {"FixedInventoryFlagFalse", "nsd1", {kNo, 0, 1, 1}, {1}, false},
            {"ShortRecord", "nsd0", {kYes}, {}, false},
            {"LongRecord", "ntd3", {kYes, 0, 0, kNo, 101, kYes, 0, 0, -1}, {}, false},
        };
    }
};

TEST_P(DamagedRecordTest, RaisesTheAlertExactlyWhenACheckFails) {
    const Damage& damage = GetParam();
    const std::string key = damage.key;
    // Both settings keys, nsd0 and ssd0, end in sd0. Theme and inventory records are scrambled
    // with the other key, and a list made with the wrong one would fail for that reason and not
    // for its damage.
    std::string code = key.ends_with("sd0") ? settingsCode(damage.entries) : progressCode(damage.entries);
    if (!damage.unlocks.empty()) code += "@" + progressCode(damage.unlocks);
    store.setString(key, code);
    // A sound record next to the damaged one: level 50 if no alert came up, 0 once the reset has
    // wiped all progress.
    store.setString("ntd2", themeCode(50));
    // The first call reads the stored records, so they must be in place before it.
    data();
    ASSERT_EQ(java.alerts.size(), damage.raisesAlert ? 1 : 0);

    if (damage.raisesAlert) FakeJava::answerAlert();
    EXPECT_EQ(store.getString(key).empty(), damage.raisesAlert);
    EXPECT_EQ(theme(2).getEnableLevel(), damage.raisesAlert ? 0 : 50);
}

INSTANTIATE_TEST_SUITE_P(, DamagedRecordTest, testing::ValuesIn(DamagedRecordTest::getCases()),
                         [](const auto& info) { return info.param.name; });

// A choice that the hunter cannot wear or throw falls back to the first, and the rest of the record stands.
struct Fallback {
    const char* name;
    // The first list of the record: a fixed flag, the ivory, the costume and the weapon.
    std::vector<int> purse;
    std::vector<int> unlocks;
    // The costume and weapon expected after loading, not the stored ones.
    int costume;
    int weapon;
};

class FallbackTest : public StoredRecordsTest, public testing::WithParamInterface<Fallback> {
public:
    // Costumes run from 1 to 4, so 0 and 5 are the nearest misses. Weapon 5 depends on the fifth
    // flag: with 1, 1, 1, 1, 0 it falls back to weapon 1, with 1, 0, 0, 0, 1 it stays. All rows
    // hold 700 ivory, which shows that the purse survives the fallback.
    static std::vector<Fallback> getCases() {
        return {
            {"CostumeZero", {kYes, 700, 0, 1}, {1}, 1, 1},
            {"CostumePastTheLast", {kYes, 700, 5, 1}, {1}, 1, 1},
            {"CostumeOfAChangedByte", {kYes, 700, 61842478, 1}, {1}, 1, 1},
            {"CostumePastTheTop", {kYes, 700, StoredList::kMostStored + 1, 1}, {1}, 1, 1},
            {"WeaponPastTheTop", {kYes, 700, 2, std::numeric_limits<int>::max() / 4}, {1}, 2, 1},
            {"LastCostume", {kYes, 700, 4, 2}, {1, 1}, 4, 2},
            {"WeaponNotOwned", {kYes, 700, 2, 5}, {1, 1, 1, 1, 0}, 2, 1},
            {"WeaponOwned", {kYes, 700, 2, 5}, {1, 0, 0, 0, 1}, 2, 5},
        };
    }
};

TEST_P(FallbackTest, TakesTheFirstCostumeOrWeaponWithoutAnAlert) {
    const Fallback& fallback = GetParam();
    store.setString("nsd1", progressCode(fallback.purse) + "@" + progressCode(fallback.unlocks));
    EXPECT_THAT(
        std::tuple(inventory().getSelectedCostume(), inventory().getSelectedWeapon(), inventory().getIvory()),
        FieldsAre(fallback.costume, fallback.weapon, 700));
    EXPECT_THAT(java.alerts, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, FallbackTest, testing::ValuesIn(FallbackTest::getCases()),
                         [](const auto& info) { return info.param.name; });

TEST_F(StoredRecordsTest, AStoredLanguageOutsideTheFourteenIsTheDevicesOwn) {
    // The device's answer has to be set before data() first asks for the language. Of de_DE, the
    // part before the underscore is used.
    java.answers["XQJSystemUtils.getSystemLanguageCode"] = std::string("de_DE");
    store.setString("_lancode", "xx");
    EXPECT_EQ(data().getCurrentLanguageCode(), "de");
    EXPECT_EQ(data().getLanguageTextData().textYes, "Ja");
    EXPECT_EQ(data().getLanguageFileName("title.png"), "@de_title.png");
}

// One damaged record puts the whole game on defaults: theme 1 shows level 1 although its own
// record holds a sound 50. Saving must do nothing meanwhile, or those defaults would overwrite
// progress that is still in the store. The language is read all the same, since the alert's title
// is German.
TEST_F(StoredRecordsTest, UntilTheAlertIsAnsweredScreensFindDefaultsThatAreNeverSaved) {
    const std::string soundTheme = themeCode(50);
    store.setString("nsd0", "rubbish");
    store.setString("ntd1", soundTheme);
    store.setString("ssd1", "more rubbish");  // Only the reset gets as far as reading this.
    store.setString("_lancode", "de");

    EXPECT_EQ(theme(1).getEnableLevel(), 1);
    EXPECT_EQ(inventory().getIvory(), 0);
    ASSERT_EQ(java.alerts.size(), 1);
    EXPECT_EQ(java.alerts[0].title, "Fehler in den Spieldaten!");
    data().saveSettingData();
    data().saveAllThemeData();
    data().saveInventoryData();
    EXPECT_EQ(store.getString("nsd0"), "rubbish");
    EXPECT_EQ(store.getString("ntd1"), soundTheme);
    EXPECT_EQ(store.getString("nsd1"), "");

    FakeJava::answerAlert();
    EXPECT_EQ(data().getCurrentLanguageCode(), "de");
    // After the reset, saving works again: level 2 is written and comes back from the store.
    theme(1).setEnableLevel(2);
    data().saveThemeData(1);
    data().loadAllThemeData();
    EXPECT_EQ(theme(1).getEnableLevel(), 2);
}

// Lists that read as numbers in range, but that no save holds. The ivory's place has the factor 2.
TEST_F(StoredRecordsTest, ANumberThatTheGameCannotHaveWrittenIsDamage) {
    const XQEncoder& encoder = *XQEncoder::getInstance();
    const std::string key = BuildSettings::kProgressKey;
    const std::string pair = encoder.getBinaryFromCode(encoder.getCodeFromIntegerVector({0, 0}, key), key);
    // A zero is written as five digits, so cutting five from each end of the encoded pair 0, 0
    // leaves the bare separator.
    const std::string separator = pair.substr(5, pair.size() - 10);
    // Builds the purse digit by digit, because the encoder would not produce the malformed numbers
    // tried below. Costume, weapon and flags are valid, so an error can come only from the ivory's
    // digits.
    const auto readIvory = [&](const std::string& digits) {
        const std::string purse = XQEncoder::getBinaryFromInteger(kYes) + separator + digits + separator +
                                  XQEncoder::getBinaryFromInteger(3) + separator +
                                  XQEncoder::getBinaryFromInteger(4);
        const auto record = engine::make<InventoryData>();
        record->setEncodeData(encoder.getCodeFromBinary(purse, key) + "@" + progressCode({1}));
        return std::pair(record->getIsDataError(), record->getIvory());
    };
    // The digits 10100 are 20, and 20 divided by the factor 2 is 10 ivory. This shows that the
    // hand-made record is otherwise sound.
    EXPECT_EQ(readIvory("10100"), std::pair(false, 10));
    const struct {
        const char* name;
        std::string digits;
    } cases[] = {
        {"the top bit's -1", std::string(32, '1')},
        {"33 digits", "1" + std::string(27, '0') + "10100"},
        {"an odd number", "10101"},
        {"zeros in front", "0010100"},
        {"nothing", ""},
    };
    // Each row could pass with a careless reader. Thirty-two ones are -1 as an int, the 33 digits
    // have the valid 10100 left once the top one is lost, 10101 is 21 and not divisible by 2, and
    // 0010100 has the right value in a longer form than is written.
    for (const auto& [name, digits] : cases) EXPECT_TRUE(readIvory(digits).first) << name;
}

TEST_F(StoredRecordsTest, ARandomlyDamagedInventoryIsFlaggedOrUsable) {
    const std::string sound = inventory().getEncodeData();
    for (int trial = 0; trial < 500; ++trial) {
        std::string code = sound;
        // One to four bytes are overwritten, in the first 250 characters, so the sound code must
        // be at least that long. The @ among the replacements can split the record at a wrong
        // place, and a limit of 6 keeps the literal's closing zero byte out.
        for (int hit = 0; hit <= trial % 4; ++hit)
            code[engine::randomBelow(250)] = "T7Q@-\xff"[engine::randomBelow(6)];
        const auto record = engine::make<InventoryData>();
        record->setEncodeData(code);
        // The weapon must be in the table even for a flagged record, while the ivory has to make
        // sense only when no error was reported.
        EXPECT_THAT(record->getSelectedWeapon(), testing::AllOf(testing::Ge(1), testing::Le(27)));
        EXPECT_TRUE(record->getIsDataError() || record->getIvory() >= 0);
    }
}

}  // namespace
