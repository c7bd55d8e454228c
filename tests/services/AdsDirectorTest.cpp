/*
 * Checks how the director goes through its ad networks: it preloads them one after another, shows
 * an ad only after a question has found one ready, and passes a reward on. FakeJava answers the
 * networks' questions and records the calls made to them. Taking the calls also clears them, so
 * each expectation covers what was ordered since the one before.
 */
#include "services/AdsDirector.h"

#include "support/DataTest.h"
#include "velmoraCppLibs/ads/XQAdsAdmob.h"
#include "velmoraCppLibs/ads/XQAdsAppLovin.h"
#include "velmoraCppLibs/ads/XQAdsUnity.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class AdsDirectorTest : public DataTest {
protected:
    AdsDirectorTest() { showScene(SceneKey::title); }

    // What the networks were told to do, leaving out the questions.
    std::vector<std::string> takeOrders() {
        std::vector<std::string> calls = java.takeCalls("XQJAds");
        std::erase_if(calls, [](const std::string& call) {
            return call.find(".getIs") != std::string::npos || call.find(".setup") != std::string::npos;
        });
        return calls;
    }

    // The question is a needed step and not just a check: the director shows an ad only from a
    // network that it has just found ready.
    void showRewardedAd(const std::string& network) {
        java.answers["XQJAds" + network + ".getIsReadyReward"] = true;
        ASSERT_TRUE(ads.getIsReadyReward());
        ads.showWithRewardCallback([this] { ++rewards; });
    }

    AdsDirector& ads = *AdsDirector::getInstance();
    // A count and not a flag, so that a reward paid twice is noticed.
    int rewards = 0;
};

TEST_F(AdsDirectorTest, TheWaterfallWaitsForEachNetworkAndStopsAtTheFirstWithAnAd) {
    // While Unity says it is still loading, the director neither moves on nor lets a second
    // preload start another round.
    java.answers["XQJAdsUnity.getIsLoadingReward"] = true;
    ads.preloadReward();
    runFor(5.5F);
    ads.preloadReward();
    EXPECT_THAT(takeOrders(), ElementsAre("XQJAdsUnity.preloadReward()"));

    java.answers["XQJAdsUnity.getIsLoadingReward"] = false;
    // Unity has now finished without an ad, so AppLovin is next. It is ready, and Admob gets no
    // order in the thirty seconds that follow.
    java.answers["XQJAdsAppLovin.getIsReadyReward"] = true;
    runFor(30);
    EXPECT_THAT(takeOrders(), ElementsAre("XQJAdsAppLovin.preloadReward()"));
    EXPECT_EQ(ads.getReadyedRewardKey(), "AppLovin");
}

TEST_F(AdsDirectorTest, WithNoAdAnywhereItTriesAgainTenSecondsLater) {
    ads.preload();
    // Going through the three networks takes about three seconds and the pause ten, so the new
    // round must begin between 12.9 and 13.1 seconds.
    runFor(12.9F);
    EXPECT_THAT(takeOrders(),
                ElementsAre("XQJAdsUnity.preload()", "XQJAdsAppLovin.preload()", "XQJAdsAdmob.preload()"));
    runFor(0.2F);
    EXPECT_THAT(takeOrders(), ElementsAre("XQJAdsUnity.preload()"));
}

TEST_F(AdsDirectorTest, NothingIsShownUnlessANetworkWasJustFoundReady) {
    java.answers["XQJAdsAdmob.getIsReady"] = true;
    // Admob has an ad, but nobody has asked yet, so this call must order nothing.
    ads.show();
    EXPECT_FALSE(ads.getIsReadyReward());
    ads.showWithRewardCallback([] {});
    EXPECT_FALSE(scenes().getIsProcessing());

    EXPECT_TRUE(ads.getIsReady());
    ads.show();
    // One finding is good for one show, so the second call is without effect.
    ads.show();
    EXPECT_THAT(takeOrders(), ElementsAre("XQJAdsAdmob.show()"));
}

TEST_F(AdsDirectorTest, ARewardedAdRunsBehindTheOverlayAndItsNetworkGoesToTheBack) {
    showRewardedAd("AppLovin");
    EXPECT_THAT(takeOrders(), ElementsAre("XQJAdsAppLovin.showWithReward()"));
    // The order is rotated: from Unity, AppLovin, Admob, everything up to and including the
    // network just used moves behind Admob. Ads without a reward keep an order of their own.
    EXPECT_THAT(ads.getAdsRewardOrderVec(), ElementsAre("Admob", "Unity", "AppLovin"));
    EXPECT_THAT(ads.getAdsOrderVec(), ElementsAre("Unity", "AppLovin", "Admob"));

    // Two callbacks for one ad must pay once. The payment comes about half a second after the ad
    // ends, and the overlay stays up until then.
    XQAdsAppLovin::getInstance()->rewardCallback();
    XQAdsAppLovin::getInstance()->rewardCallback();
    XQAdsAppLovin::getInstance()->stopProcess();
    runFor(0.45F);
    EXPECT_TRUE(scenes().getIsProcessing());
    ASSERT_TRUE(runUntil([this] { return rewards > 0; }, 0.1F));
    EXPECT_FALSE(scenes().getIsProcessing());

    // About five seconds after the ad, the next preload starts with Admob, which now heads the
    // order.
    runFor(4.6F);
    EXPECT_EQ(rewards, 1);
    EXPECT_THAT(takeOrders(), ElementsAre("XQJAdsAdmob.preloadReward()"));
}

TEST_F(AdsDirectorTest, ALateRewardStillCountsButOnlyFromItsOwnNetwork) {
    showRewardedAd("Admob");
    XQAdsAdmob::getInstance()->stopProcess();
    // Unity did not show this ad, so its callback pays nothing, while Admob's own still counts
    // twenty seconds after the ad has ended.
    XQAdsUnity::getInstance()->rewardCallback();
    runFor(20);
    EXPECT_EQ(rewards, 0);
    XQAdsAdmob::getInstance()->rewardCallback();
    runFor(0.35F);
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdsDirectorTest, AdmobIsSetUpOnlyWithThreeIdentifiers) {
    EXPECT_EQ(java.takeCalls("XQJAdsAdmob.setup").size(), 1);
    // Splitting at the bars leaves the middle part empty, so no call may reach the Java side.
    XQAdsAdmob::getInstance()->setup("app||unit");
    EXPECT_THAT(java.takeCalls("XQJAdsAdmob."), IsEmpty());
    XQAdsAdmob::getInstance()->setup("app|one|two");
    EXPECT_THAT(java.takeCalls("XQJAdsAdmob."), ElementsAre("setup(app, one, two)"));
}

}  // namespace
