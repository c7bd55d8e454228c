/*
 * Works the settings screen and checks the stored records behind it: the switches, the language
 * and the restore from the game service. A restore is asked for with a button and an alert, then
 * fed one score at a time through the service's callback, while the achievements come from the
 * fake sign-in. Most results are read after reload(), which replaces the records in memory with
 * the saved ones. The restore must either finish as a whole or leave the records as they were.
 */
#include <limits>

#include "data/StoredKey.h"
#include "engine/io/Preferences.h"
#include "support/GameTest.h"
#include "support/ScreenQueries.h"
#include "velmoraCppLibs/service/XQGameService.h"

using testing::AllOf;
using testing::Ge;
using testing::Le;

namespace {

class SettingsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        showScene(SceneKey::setting);
    }

    // Leaves the restore under way: the button raises a question, and answering it starts the
    // work.
    static void askForRestore() {
        ASSERT_TRUE(tapButton("setting_btnSync.png"));
        FakeJava::answerAlert();
    }

    // Hands over the scores in order, with time between them for the game to take each one. Five
    // scores need 5 * 0.15 + 0.2 = 0.95 s.
    static void answerScores(const std::vector<int>& scores) {
        for (const int score : scores) {
            XQGameService::getInstance()->loadScoreCallback(score);
            runFor(0.15F);
        }
        runFor(0.2F);
    }

    // Reads the records back, so that only what was saved, and is sound, counts.
    static void reload() {
        data().loadSettingData();
        data().loadAllThemeData();
        data().loadInventoryData();
    }

    // Refers to the record in memory, so a change made through it is not saved by itself. Ask
    // again after reload() instead of keeping the reference.
    static ThemeData& theme(int index) { return *data().getThemeDataVec()[index]; }
};

}  // namespace

TEST_F(SettingsTest, TheSwitchesChangeTheirPicturesTheSoundAndTheRecord) {
    runFor(1);
    ASSERT_TRUE(tapButton("setting_btnMusicOn.png"));
    EXPECT_EQ(sound.musicState, RecordingAudio::MusicState::stopped);
    ASSERT_TRUE(tapButton("setting_btnSoundOn.png"));
    // The sound has just been switched off. Clearing the list here shows that the next button is
    // silent, while the music still comes back.
    sound.effects.clear();
    ASSERT_TRUE(tapButton("setting_btnMusicOff.png"));
    EXPECT_EQ(sound.musicState, RecordingAudio::MusicState::playing);
    EXPECT_TRUE(sound.effects.empty());

    ASSERT_TRUE(tapButton("setting_btnRate.png"));
    // Nothing here saves explicitly, so the values read back show that each button stored its own
    // change.
    reload();
    EXPECT_TRUE(data().getSettingData()->getIsMuteSound());
    EXPECT_FALSE(data().getSettingData()->getIsMuteMusic());
    EXPECT_TRUE(data().getSettingData()->getIsRating());
}

TEST_F(SettingsTest, ALanguageIsMarkedStoredAndUsedAtOnce) {
    ASSERT_TRUE(tapButton("setting_btnLanguage.png"));
    finishSceneChange();
    EXPECT_NE(findButton("settingLang_btn_en_over.png"), nullptr);
    ASSERT_TRUE(tapButton("settingLang_btn_ja.png"));
    EXPECT_NE(findButton("settingLang_btn_ja_over.png"), nullptr);
    // The earlier choice goes back to its plain picture, so that only one language is marked.
    EXPECT_NE(findButton("settingLang_btn_en.png"), nullptr);
    EXPECT_EQ(engine::preferences().getString(StoredKey::language), "ja");
    // The texts change while the language screen is still open, without a new launch.
    EXPECT_NE(data().getLanguageTextData().textYes, "Yes");

    ASSERT_TRUE(tapButton("common_btnBack.png"));
    finishSceneChange();
    EXPECT_NE(findButton("setting_btnTW.png"), nullptr);
    EXPECT_THAT(log.getErrors(), testing::IsEmpty());
}

TEST_F(SettingsTest, SyncOnlySignsInWhenNotSignedIn) {
    // Empties the list of recorded calls, so that the comparison below sees only those made by the
    // sync.
    java.takeCalls("");
    askForRestore();
    EXPECT_THAT(java.alerts.back().message, testing::EndsWith("from the Google\u00A0Play\u00A0Game?"));
    EXPECT_THAT(java.takeCalls("XQJGameServiceGoogle."),
                testing::ElementsAre("setEnableConnectErrorMessage()", "connect()"));
    // Signing in is all that happens. No restore is left waiting for answers that would not come.
    EXPECT_FALSE(scenes().getIsProcessing());
}

TEST_F(SettingsTest, ARestoreRebuildsTheRecordsFromTheService) {
    // A value that the restore must replace: it ends at 42, although 80 was further.
    theme(3).setEnableLevel(80);
    // The values are percentages. 41 of 100 days done opens day 42; 12.34 % of 10000 is 1234
    // headshots, 4.2 % of 1000 is 42 hits and 0.5 % of 10000 is 50 games.
    FakeJava::signIn({{"ct3", 41}, {"h10000", 12.34F}, {"w1000", 4.2F}, {"g10000", 0.5F}, {"uw5", 100}});
    askForRestore();
    EXPECT_TRUE(scenes().getIsProcessing());
    // The first score is a best score. Those after it hold retries as what is lacking to a full
    // thousand: 37995 gives 5 and 38000 gives 0.
    answerScores({1234, 0, 37995, 38000, -1});
    EXPECT_FALSE(scenes().getIsProcessing());

    reload();
    EXPECT_EQ(theme(0).getBestScore(), 1234);
    EXPECT_EQ(theme(2).getRetryCount(), 5);
    EXPECT_EQ(theme(3).getRetryCount(), 0);
    EXPECT_EQ(theme(3).getEnableLevel(), 42);
    EXPECT_EQ(data().getSettingData()->getCountHitHeadshot(), 1234);
    EXPECT_EQ(data().getSettingData()->getCountHitWeakpoint(), 42);
    EXPECT_EQ(data().getSettingData()->getCountPlayGame(), 50);
    EXPECT_EQ(data().getInventoryData()->getSelectedCostume(), 3);
    EXPECT_TRUE(data().getInventoryData()->getIsUnlockWeapon(5));
}

TEST_F(SettingsTest, WithoutAchievementsCountersAndIvoryAreEstimated) {
    theme(1).setEnableLevel(11);
    FakeJava::signIn();
    // Signed in, but with no achievement to read, so the counters have to be worked out from the
    // days and scores.
    XQGameService::getInstance()->getAchievementMp().clear();
    askForRestore();
    answerScores({1234, 9997, 0, 0, 0});
    // An estimate may vary, so a range is checked. Ten days done and the three retries in 9997
    // make at least 13 games.
    EXPECT_THAT(data().getSettingData()->getCountPlayGame(), AllOf(Ge(13), Le(22)));
    EXPECT_THAT(data().getSettingData()->getCountHitWeakpoint(), AllOf(Ge(15), Le(19)));
    EXPECT_EQ(data().getInventoryData()->getRewardIvoryFromPreviousPlay(), 1123);
}

TEST_F(SettingsTest, PercentagesOutOfRangeCannotDamageTheRecords) {
    FakeJava::signIn(
        {{"ct1", 5000}, {"ct2", std::numeric_limits<float>::quiet_NaN()}, {"h10000", -3}, {"uw2", 900}});
    askForRestore();
    // The largest int stands among the scores to show that the reckoning with it leaves records
    // that can still be read back.
    answerScores({0, std::numeric_limits<int>::max(), 0, 0, 0});
    reload();
    // The one alert is the question that began the restore; the odd values raise no other.
    EXPECT_EQ(java.alerts.size(), 1U);
    // 5000 % is held at the ending, the furthest there is, while NaN comes out as 0 for the next
    // theme.
    EXPECT_EQ(theme(1).getEnableLevel(), kEndingLevel);
    EXPECT_EQ(theme(2).getEnableLevel(), 0);
    EXPECT_TRUE(data().getInventoryData()->getIsUnlockWeapon(2));
}

TEST_F(SettingsTest, ARestoreThatTimesOutOrLosesItsScreenChangesNothing) {
    FakeJava::signIn({{"ct1", 50}});
    // Two ways to break off a restore: letting it wait too long, and rebuilding the screen that
    // runs it.
    const std::function<void()> interruptions[] = {[] { runFor(15); },
                                                   [] { engine::director().changeScreenSize(1280, 900); }};
    for (const auto& interrupt : interruptions) {
        askForRestore();
        // Two of the five scores arrive, so the restore is caught half done.
        answerScores({500, 500});
        interrupt();
        runFor(0.1F);
        EXPECT_FALSE(scenes().getIsProcessing());
        // The late answers would make up the five. They must not complete a restore that was given
        // up, so the records keep their starting values.
        answerScores({500, 500, 500});
        EXPECT_EQ(theme(0).getBestScore(), 0);
        EXPECT_EQ(theme(1).getEnableLevel(), 1);
    }
}
