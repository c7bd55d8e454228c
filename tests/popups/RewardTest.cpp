/*
 * Drives the reward card through its buttons, a faked ad network and simulated time, and checks
 * the ivory that comes back from the saved inventory. A card is opened first, then the ad is
 * started, and the reward arrives as a separate callback. Because the end of the ad's overlay and
 * the reward are independent calls, the tests can deliver them in either order, or hold the reward
 * back until the card is claimed or closed.
 */
#include "popups/PopupReward.h"
#include "support/GameTest.h"
#include "support/ScreenQueries.h"
#include "ui/IvoryUI.h"
#include "velmoraCppLibs/ads/XQAdsUnity.h"

namespace {

class RewardTest : public GameTest {
protected:
    // The half second lets the card finish its entrance before a test presses its buttons.
    static void open(PopupRewardType type) {
        scenes().showPopupTween(PopupReward::create(type));
        runFor(0.5F);
    }

    // Ends the ad but leaves the reward outstanding; earnReward delivers it. The network must
    // report an ad before the press, or the card answers with an alert instead. A failed ASSERT
    // leaves only this helper, not the test that called it.
    void watchAd(const char* button) {
        java.answers["XQJAdsUnity.getIsReadyReward"] = true;
        ASSERT_TRUE(tapButton(button));
        ASSERT_TRUE(scenes().getIsProcessing());
        XQAdsUnity::getInstance()->stopProcess();
    }

    static void earnReward() {
        XQAdsUnity::getInstance()->rewardCallback();
        runFor(0.6F);
    }

    // Loads the inventory again before reading it, so ivory that was granted in memory but never
    // saved does not count.
    static int getSavedIvory() {
        data().loadInventoryData();
        return data().getInventoryData()->getIvory();
    }
};

}  // namespace

TEST_F(RewardTest, TheDailyRewardIsCountedSavedAndClosesItself) {
    open(PopupRewardType::Daily);
    // This tap beside the buttons must leave the card open, or the claim on the next line would
    // find no button.
    tap({5, 300});
    ASSERT_TRUE(tapButton("popup_btnLeftBg.png"));
    // The daily reward is used up at the press itself, before the ivory has been shown flying.
    EXPECT_FALSE(data().getSettingData()->getIsRewardDaily());
    runFor(1);
    EXPECT_NE(findPicture("common_iconIvory.png"), nullptr);
    runFor(1.8F);
    EXPECT_EQ(scenes().getTopPopup(), nullptr);

    // The counter is expected as the scene's last child; if anything else is there, the cast gives
    // null.
    const auto* counter = dynamic_cast<IvoryUI*>(scenes().getCurrentScene()->getChildren().back().get());
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->getTotalIvory(), 500);
    runFor(1.5F);
    EXPECT_EQ(findPicture("topUI_iconIvory.png"), nullptr);
    EXPECT_EQ(getSavedIvory(), 500);
}

TEST_F(RewardTest, AWatchedAdDoublesTheDailyRewardAndEarnsItsOwn) {
    open(PopupRewardType::Daily);
    watchAd("popup_btnRightBg.png");
    earnReward();
    runFor(3);
    // The plain claim is worth 500, as the test above shows, so the ad makes it 1000. The second
    // card then adds its own 500 to reach 1500.
    EXPECT_EQ(getSavedIvory(), 1000);

    open(PopupRewardType::Ads);
    watchAd("popup_btnPayBg.png");
    earnReward();
    EXPECT_EQ(getSavedIvory(), 1500);
    EXPECT_FALSE(data().getSettingData()->getIsRewardAds());
    EXPECT_EQ(data().getSettingData()->getCountAdsView(), 2);
}

// The watchAd helper is not used because it would end the overlay. Here the reward comes first,
// and four seconds later the overlay must still be up; only stopProcess lets the card go on to its
// check mark and close.
TEST_F(RewardTest, ARewardThatComesWhileTheAdStillPlaysLeavesTheOverlayAlone) {
    open(PopupRewardType::Ads);
    java.answers["XQJAdsUnity.getIsReadyReward"] = true;
    ASSERT_TRUE(tapButton("popup_btnPayBg.png"));
    earnReward();
    runFor(4);
    EXPECT_NE(findPicture("common_processing.png"), nullptr);

    XQAdsUnity::getInstance()->stopProcess();
    runFor(1);
    EXPECT_NE(findPicture("popup_btnCheck.png"), nullptr);
    runFor(3);
    EXPECT_EQ(scenes().getTopPopup(), nullptr);
    EXPECT_FALSE(scenes().getCurrentScene()->getMainLayer()->getIsPaused());
    EXPECT_EQ(getSavedIvory(), 500);
}

TEST_F(RewardTest, ALateRewardGrantsNothingOnceTheCardIsClaimedOrGone) {
    open(PopupRewardType::Daily);
    watchAd("popup_btnRightBg.png");
    // No reward has come in these two seconds, and the card must accept the plain claim again.
    runFor(2);
    ASSERT_TRUE(tapButton("popup_btnLeftBg.png"));
    earnReward();
    runFor(3);
    EXPECT_EQ(getSavedIvory(), 500);

    open(PopupRewardType::Ads);
    watchAd("popup_btnPayBg.png");
    runFor(1);
    ASSERT_TRUE(tapButton("popup_btnClose.png"));
    runFor(1);
    earnReward();
    // Had either late reward counted, the total would be above the 500 from the plain claim.
    EXPECT_EQ(getSavedIvory(), 500);
}

TEST_F(RewardTest, WithoutAnAdTheCardStaysAndTheBackKeyClosesItUnclaimed) {
    open(PopupRewardType::Ads);
    ASSERT_TRUE(tapButton("popup_btnPayBg.png"));
    ASSERT_EQ(java.alerts.size(), 1U);
    EXPECT_EQ(java.alerts[0].message, data().getLanguageTextData().textCheckInternet);
    // The alert has to be answered before the back key is pressed, so that the key is meant for
    // the card.
    FakeJava::answerAlert();
    ASSERT_NE(scenes().getTopPopup(), nullptr);

    pressBackKey();
    runFor(0.5F);
    EXPECT_EQ(scenes().getTopPopup(), nullptr);
    EXPECT_EQ(getSavedIvory(), 0);
    EXPECT_TRUE(data().getSettingData()->getIsRewardAds());
}

TEST_F(RewardTest, TheBonusForEarlierPlayIsGrantedOnce) {
    data().getInventoryData()->setRewardIvoryFromPreviousPlay(1123);
    open(PopupRewardType::PreviousPlay);
    ASSERT_TRUE(tapButton("popup_btnPayBg.png"));
    EXPECT_EQ(data().getInventoryData()->getRewardIvoryFromPreviousPlay(), 0);
    EXPECT_EQ(getSavedIvory(), 1123);
}
