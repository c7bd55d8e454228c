/*
 * Checks that the buttons of system alerts carry words of the language chosen in the game. For
 * each language the test loads the texts, brings up alerts through the reward card, the back key
 * and the save, and compares the captions noted by the Java side with the language's button words.
 */
#include <set>

#include "popups/PopupReward.h"
#include "support/GameTest.h"
#include "support/ScreenQueries.h"

namespace {

// The save's alerts are shown once a run, so they are heard in the first language alone.
constexpr const char* kLanguages[] = {"ar", "en", "ko",    "ja", "zh-SC", "zh-TC", "id",
                                      "ru", "es", "pt-BR", "de", "fr",    "it",    "tr"};

class AlertWordsTest : public GameTest {
protected:
    static void choose(const std::string& code) {
        data().getSettingData()->setUserLanguageCode(code);
        data().setupLanguageTextData();
    }

    // Without an ad ready, the reward card asks to check the connection.
    static void askForAnAd() {
        scenes().showPopupTween(PopupReward::create(PopupRewardType::Ads));
        runFor(0.5F);
        // A failed assertion leaves this helper alone; the test itself goes on.
        ASSERT_TRUE(tapButton("popup_btnPayBg.png"));
        FakeJava::answerAlert();
        pressBackKey();
        runFor(0.5F);
    }

    static void askToExit() {
        pressBackKey();
        // The negative button turns down the exit, so the next language can be tried in the same
        // run.
        FakeJava::answerAlert(FakeJava::Button::negative);
    }
};

std::set<std::string> listButtonWords(const kLanguageTextData& texts) {
    return {texts.textYes,     texts.textNo,       texts.textOK,       texts.textCancel,
            texts.textRestore, texts.textRateThis, texts.textNoThanks, texts.textUpdate};
}

}  // namespace

TEST_F(AlertWordsTest, EveryButtonOfAnAlertIsAWordOfTheGamesLanguage) {
    for (const std::string code : kLanguages) {
        choose(code);
        java.alerts.clear();
        askForAnAd();
        askToExit();
        data().getProgress().showSaveFailedAlert();
        data().getProgress().showSaveUnreadableAlert();
        FakeJava::answerAlert();

        const std::set<std::string> words = listButtonWords(data().getLanguageTextData());
        // Two alerts, for the ad and the exit, are expected in every language; those of the save
        // may be missing after the first.
        EXPECT_GE(java.alerts.size(), 2U) << code;
        for (const FakeJava::Alert& alert : java.alerts) {
            for (const std::string* caption : {&alert.negative, &alert.positive, &alert.neutral}) {
                // An empty caption stands for a button the alert does not have.
                if (caption->empty()) continue;
                EXPECT_TRUE(words.contains(*caption)) << code << ": " << *caption;
            }
        }
    }
}
