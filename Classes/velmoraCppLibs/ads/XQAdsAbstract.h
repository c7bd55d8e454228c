// An ad network, as the ad director sees it. It has interstitial ads and rewarded ones.
#pragma once

#include <functional>

#include "engine/core/Object.h"

class XQAdsAbstract : public engine::Object {
public:
    using RewardCallback = std::function<void()>;

    bool init() { return true; }

    virtual bool getIsReady() { return true; }
    virtual bool getIsReadyReward() { return false; }
    virtual bool getIsLoading() { return false; }
    virtual bool getIsLoadingReward() { return false; }

    virtual void preload() {}
    virtual void preloadWithDelay(float /*seconds*/) {}
    virtual void preloadReward() {}
    virtual void preloadRewardWithDelay(float /*seconds*/) {}

    virtual void show() {}
    virtual void showWithRewardCallback(const RewardCallback& /*onReward*/) {}
    virtual void hide() {}
};
