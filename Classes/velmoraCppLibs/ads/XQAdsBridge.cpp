/*
 * Forwards requests to the Java class by method name and JNI signature, and turns Java's reports
 * into delayed work here. The end of an ad hides the processing overlay after closingTime, and a
 * reward runs the stored callback a moment later than that.
 */
#include "velmoraCppLibs/ads/XQAdsBridge.h"

#include <utility>

#include "engine/java/Java.h"
#include "velmoraCppLibs/scene/XQSceneDirector.h"
#include "velmoraCppLibs/scheduler/XQScheduler.h"

namespace {

constexpr float kRewardAfterOverlay = 0.01F;  // A reward finds the overlay already gone.

void hideProcessingAfterAd() {
    XQSceneDirector::getFinalInstance()->hideProcessing();
}

}  // namespace

bool XQAdsBridge::getIsReady() {
    return engine::callJavaForBool({javaClass, "getIsReady", "()Z"});
}

bool XQAdsBridge::getIsReadyReward() {
    return engine::callJavaForBool({javaClass, "getIsReadyReward", "()Z"});
}

bool XQAdsBridge::getIsLoading() {
    return engine::callJavaForBool({javaClass, "getIsLoading", "()Z"});
}

bool XQAdsBridge::getIsLoadingReward() {
    return engine::callJavaForBool({javaClass, "getIsLoadingReward", "()Z"});
}

void XQAdsBridge::preload() {
    engine::callJava({javaClass, "preload", "()V"});
}

void XQAdsBridge::preloadWithDelay(float seconds) {
    engine::callJava({javaClass, "preloadWithDelay", "(F)V"}, {seconds});
}

void XQAdsBridge::preloadReward() {
    engine::callJava({javaClass, "preloadReward", "()V"});
}

void XQAdsBridge::preloadRewardWithDelay(float seconds) {
    engine::callJava({javaClass, "preloadRewardWithDelay", "(F)V"}, {seconds});
}

void XQAdsBridge::show() {
    engine::callJava({javaClass, "show", "()V"});
}

void XQAdsBridge::showWithRewardCallback(const RewardCallback& onReward) {
    // Stored before Java is called, so that a quick reward finds it. A new rewarded show replaces
    // a callback that is still waiting.
    cb_show = onReward;
    engine::callJava({javaClass, "showWithReward", "()V"});
}

void XQAdsBridge::hide() {
    engine::callJava({javaClass, "hide", "()V"});
}

void XQAdsBridge::stopProcess() {
    XQScheduler::getInstance()->scheduleOnce(hideProcessingAfterAd, closingTime);
}

void XQAdsBridge::rewardCallback() {
    // With a closing time of 0.3 s the reward runs at 0.31 s.
    XQScheduler::getInstance()->scheduleOnce([this] { runRewardCallback(); },
                                             closingTime + kRewardAfterOverlay);
}

void XQAdsBridge::runRewardCallback() {
    // Emptied before the call, so that a second report does nothing, and a callback that starts
    // another rewarded show keeps its new one.
    if (const RewardCallback onReward = std::exchange(cb_show, nullptr)) onReward();
}
