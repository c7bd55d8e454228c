// The callbacks of the app's Java classes. An answer that arrives on a thread other than the game's
// waits for the next frame there.
#include <jni.h>

#include "engine/core/Log.h"
#include "hosts/jni/JniBridge.h"
#include "hosts/jni/JniHost.h"
#include "velmoraCppLibs/ads/XQAdsAdmob.h"
#include "velmoraCppLibs/ads/XQAdsAppLovin.h"
#include "velmoraCppLibs/ads/XQAdsUnity.h"
#include "velmoraCppLibs/service/XQGameService.h"
#include "velmoraCppLibs/system/XQSystemUtils.h"

namespace {

template <class Network>
void deliverAd(std::string_view what, void (XQAdsBridge::*callback)()) {
    JniHost::get().deliver(what, [callback] { (Network::getInstance()->*callback)(); });
}

void deliverToService(std::string_view what, std::function<void(XQGameService&)> callback) {
    JniHost::get().deliver(what,
                           [callback = std::move(callback)] { callback(*XQGameService::getInstance()); });
}

}  // namespace

extern "C" {

// Nothing of the game runs before the first surface.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void* /*reserved*/) {
    JniHost::get().keepMachine(machine);
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL Java_velmoraJavaLibs_utils_XQJSystemUtils_showAlertNativeCallback(JNIEnv*, jobject,
                                                                                         jint answerCode) {
    JniHost::get().deliver("alert", [answerCode] { XQSystemUtils::showAlertNativeCallback(answerCode); });
}

JNIEXPORT void JNICALL Java_velmoraJavaLibs_data_XQJAdsAdmob_startProcess(JNIEnv*, jclass) {
    deliverAd<XQAdsAdmob>("AdMob start", &XQAdsBridge::startProcess);
}

JNIEXPORT void JNICALL Java_velmoraJavaLibs_data_XQJAdsAdmob_stopProcess(JNIEnv*, jclass) {
    deliverAd<XQAdsAdmob>("AdMob stop", &XQAdsBridge::stopProcess);
}

JNIEXPORT void JNICALL Java_velmoraJavaLibs_data_XQJAdsAdmob_rewardCallback(JNIEnv*, jclass) {
    deliverAd<XQAdsAdmob>("AdMob reward", &XQAdsBridge::rewardCallback);
}

JNIEXPORT void JNICALL Java_velmoraJavaLibs_data_XQJAdsAppLovin_startProcess(JNIEnv*, jclass) {
    deliverAd<XQAdsAppLovin>("AppLovin start", &XQAdsBridge::startProcess);
}

JNIEXPORT void JNICALL Java_velmoraJavaLibs_data_XQJAdsAppLovin_stopProcess(JNIEnv*, jclass) {
    deliverAd<XQAdsAppLovin>("AppLovin stop", &XQAdsBridge::stopProcess);
}

JNIEXPORT void JNICALL Java_velmoraJavaLibs_data_XQJAdsAppLovin_rewardCallback(JNIEnv*, jclass) {
    deliverAd<XQAdsAppLovin>("AppLovin reward", &XQAdsBridge::rewardCallback);
}

JNIEXPORT void JNICALL Java_velmoraJavaLibs_data_XQJAdsUnity_startProcess(JNIEnv*, jclass) {
    deliverAd<XQAdsUnity>("Unity start", &XQAdsBridge::startProcess);
}

JNIEXPORT void JNICALL Java_velmoraJavaLibs_data_XQJAdsUnity_stopProcess(JNIEnv*, jclass) {
    deliverAd<XQAdsUnity>("Unity stop", &XQAdsBridge::stopProcess);
}

JNIEXPORT void JNICALL Java_velmoraJavaLibs_data_XQJAdsUnity_rewardCallback(JNIEnv*, jclass) {
    deliverAd<XQAdsUnity>("Unity reward", &XQAdsBridge::rewardCallback);
}

JNIEXPORT void JNICALL Java_velmoraJavaLibs_data_XQJGameServiceGoogle_connectCallback(JNIEnv*, jclass) {
    deliverToService("sign-in", [](XQGameService& service) { service.connectCallback(); });
}

JNIEXPORT void JNICALL Java_velmoraJavaLibs_data_XQJGameServiceGoogle_loadScoreCallback(JNIEnv*, jclass,
                                                                                        jint score) {
    deliverToService("score", [score](XQGameService& service) { service.loadScoreCallback(score); });
}

JNIEXPORT void JNICALL Java_velmoraJavaLibs_data_XQJGameServiceGoogle_loadRankCallback(JNIEnv*, jclass,
                                                                                       jint rank) {
    deliverToService("rank", [rank](XQGameService& service) { service.loadRankCallback(rank); });
}

// The text is read on the thread where it arrives, as its reference is good only there.
JNIEXPORT void JNICALL Java_velmoraJavaLibs_data_XQJGameServiceGoogle_loadAchievementCallback(
    JNIEnv* env, jclass, jstring identifier, jfloat percent) {
    auto text = JniBridge::toUtf8(env, identifier, "achievement identifier");
    if (!text) return;
    deliverToService("achievement", [text = std::move(*text), percent](XQGameService& service) {
        service.loadAchievementCallback(text, percent);
    });
}

JNIEXPORT void JNICALL Java_velmoraJavaLibs_data_XQJGameServiceGoogle_loadAchievementCallbackFinish(JNIEnv*,
                                                                                                    jclass) {
    deliverToService("achievements' end",
                     [](XQGameService& service) { service.loadAchievementCallbackFinish(); });
}

}  // extern "C"
