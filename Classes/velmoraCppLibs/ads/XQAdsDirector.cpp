/*
 * Runs one waterfall for interstitials and another for rewarded ads through the same code, which
 * reaches each network through the member pointers in AdKind. A round copies the order, preloads
 * its first network and polls that on a timer, moving on while networks come up empty; a round
 * that finds nothing is tried again later. Showing needs a remembered key, and it uses that key
 * up, rotates the order and schedules the next round.
 */
#include "velmoraCppLibs/ads/XQAdsDirector.h"

#include "velmoraCppLibs/scene/XQSceneDirector.h"
#include "velmoraCppLibs/scheduler/XQScheduler.h"
#include "velmoraCppLibs/utils/XQContainerUtils.h"

namespace {

constexpr float kCheckInterval = 1;
constexpr float kRetryDelay = 10;
constexpr float kPreloadAfterShow = 5;

}  // namespace

bool XQAdsDirector::init() {
    finalInstance = this;
    return true;
}

void XQAdsDirector::addAdInstance(XQAdsAbstract* network, const std::string& key) {
    adsInstanceMp[key] = network;
    interstitial.order.push_back(key);
    rewarded.order.push_back(key);
}

void XQAdsDirector::show() {
    showReadyAd(interstitial, [](XQAdsAbstract& network) { network.show(); });
}

void XQAdsDirector::showWithRewardCallback(const XQAdsAbstract::RewardCallback& onReward) {
    // Capturing by reference is enough, because showReadyAd calls the lambda before it returns.
    showReadyAd(rewarded, [&](XQAdsAbstract& network) { network.showWithRewardCallback(onReward); });
}

bool XQAdsDirector::findReadyNetwork(AdKind& kind) {
    kind.readyKey.clear();
    // Keys in the order must have been registered with addAdInstance, as getNetwork throws on an
    // unknown one.
    for (const std::string& key : kind.order) {
        if (std::invoke(kind.getIsReady, getNetwork(key))) {
            kind.readyKey = key;
            return true;
        }
    }
    return false;
}

void XQAdsDirector::startWaterfall(AdKind& kind) {
    // A round under way is left alone, so repeated preload calls do not restart it.
    if (!kind.waterfall.empty() || kind.order.empty()) return;
    // A copy, so that a show can rotate the order without disturbing the round.
    kind.waterfall = kind.order;
    std::invoke(kind.preload, getNetwork(kind.waterfall.front()));
    XQScheduler::getInstance()->scheduleInterval([this, &kind](float) { preloadWaterfallCheck(kind); },
                                                 kCheckInterval, kind.timerKey);
}

void XQAdsDirector::startWaterfallAfter(AdKind& kind, float delay) {
    XQScheduler::getInstance()->scheduleOnce([this, &kind] { startWaterfall(kind); }, delay);
}

void XQAdsDirector::preloadWaterfallCheck(AdKind& kind) {
    XQAdsAbstract& network = getNetwork(kind.waterfall.front());
    if (std::invoke(kind.getIsLoading, network)) return;

    if (!std::invoke(kind.getIsReady, network) && kind.waterfall.size() > 1) {
        kind.waterfall.erase(kind.waterfall.begin());
        std::invoke(kind.preload, getNetwork(kind.waterfall.front()));
        return;
    }
    // Searches the whole order, so an earlier network whose ad arrived late still counts.
    if (!findReadyNetwork(kind)) startWaterfallAfter(kind, kRetryDelay);
    // Marks the kind idle; if the list stayed filled, startWaterfall would return at once from
    // then on.
    kind.waterfall.clear();
    XQScheduler::getInstance()->unschedule(kind.timerKey);
}

void XQAdsDirector::showReadyAd(AdKind& kind, const std::function<void(XQAdsAbstract&)>& showOn) {
    if (kind.readyKey.empty()) return;
    const std::string key = std::exchange(kind.readyKey, {});
    XQSceneDirector::getFinalInstance()->showProcessing();
    showOn(getNetwork(key));
    XQContainerUtils::slideVector(kind.order, XQContainerUtils::getFindIndex(kind.order, key) + 1);
    startWaterfallAfter(kind, kPreloadAfterShow);
}
