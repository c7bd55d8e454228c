// An ad network that lives behind a Java class. Nothing is cached: every question goes to Java.
#pragma once

#include "velmoraCppLibs/ads/XQAdsAbstract.h"

class XQAdsBridge : public XQAdsAbstract {
public:
    bool getIsReady() override;
    bool getIsReadyReward() override;
    bool getIsLoading() override;
    bool getIsLoadingReward() override;

    void preload() override;
    void preloadWithDelay(float seconds) override;
    void preloadReward() override;
    void preloadRewardWithDelay(float seconds) override;

    void show() override;
    void showWithRewardCallback(const RewardCallback& onReward) override;
    void hide() override;

    // Java reports, on the main thread, that an ad has begun, has ended, or has earned its reward.
    void startProcess() {}
    void stopProcess();
    void rewardCallback();

protected:
    // `closingTime` is how many seconds the network's own screen takes to go after an ad.
    XQAdsBridge(const char* javaClass, float closingTime) : javaClass(javaClass), closingTime(closingTime) {}

    const char* const javaClass;

private:
    void runRewardCallback();

    const float closingTime;
    RewardCallback cb_show;  // Kept until a reward comes, however late, or the next rewarded show.
};
