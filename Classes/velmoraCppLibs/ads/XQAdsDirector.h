// Puts several ad networks behind one interface. It preloads from one network at a time until one has
// an ad, and after each show moves that network to the back of the order.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "velmoraCppLibs/ads/XQAdsAbstract.h"

class XQAdsDirector : public engine::Object {
public:
    // The director whose init ran last; null before any.
    static XQAdsDirector* getFinalInstance() { return finalInstance; }
    bool init();

    void addAdInstance(XQAdsAbstract* network, const std::string& key);
    std::vector<std::string>& getAdsOrderVec() { return interstitial.order; }
    std::vector<std::string>& getAdsRewardOrderVec() { return rewarded.order; }

    // These remember the first network that has an ad, for the show that follows.
    bool getIsReady() { return findReadyNetwork(interstitial); }
    bool getIsReadyReward() { return findReadyNetwork(rewarded); }
    const std::string& getReadyedInterstitialKey() const { return interstitial.readyKey; }
    void setReadyedInterstitialKey(std::string key) { interstitial.readyKey = std::move(key); }
    const std::string& getReadyedRewardKey() const { return rewarded.readyKey; }
    void setReadyedRewardKey(std::string key) { rewarded.readyKey = std::move(key); }

    void preload() { startWaterfall(interstitial); }
    void preloadReward() { startWaterfall(rewarded); }

    // Show the remembered network's ad behind the processing overlay; without one, nothing happens.
    void show();
    void showWithRewardCallback(const XQAdsAbstract::RewardCallback& onReward);

private:
    // One kind of ad: how a network is asked for it, and where the director stands with it.
    struct AdKind {
        const char* timerKey;
        bool (XQAdsAbstract::*getIsReady)();
        bool (XQAdsAbstract::*getIsLoading)();
        void (XQAdsAbstract::*preload)();

        std::vector<std::string> order;
        std::string readyKey;
        std::vector<std::string> waterfall;  // The network being tried and those after it; empty when idle.
    };

    XQAdsAbstract& getNetwork(const std::string& key) const { return *adsInstanceMp.at(key); }
    bool findReadyNetwork(AdKind& kind);
    void startWaterfall(AdKind& kind);
    void startWaterfallAfter(AdKind& kind, float delay);
    void preloadWaterfallCheck(AdKind& kind);
    void showReadyAd(AdKind& kind, const std::function<void(XQAdsAbstract&)>& showOn);

    static inline XQAdsDirector* finalInstance = nullptr;

    AdKind interstitial{"XQAdsDirector::preload", &XQAdsAbstract::getIsReady, &XQAdsAbstract::getIsLoading,
                        &XQAdsAbstract::preload};
    AdKind rewarded{"XQAdsDirector::preloadReward", &XQAdsAbstract::getIsReadyReward,
                    &XQAdsAbstract::getIsLoadingReward, &XQAdsAbstract::preloadReward};
    std::map<std::string, engine::Retained<XQAdsAbstract>> adsInstanceMp;
};
