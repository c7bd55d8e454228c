// What the library exports to its Java app. Java makes all of these calls on the game's main thread.
#include <jni.h>

#include "app/Launch.h"
#include "hosts/jni/JniBridge.h"
#include "velmoraCppLibs/ads/XQAdsAdmob.h"
#include "velmoraCppLibs/ads/XQAdsAppLovin.h"
#include "velmoraCppLibs/ads/XQAdsUnity.h"
#include "velmoraCppLibs/service/XQGameService.h"
#include "velmoraCppLibs/system/XQSystemUtils.h"

extern "C" {

// The app-init hook.
JNIEXPORT void spearfallAppInit(JNIEnv* env) {
    JavaVM* machine = nullptr;
    env->GetJavaVM(&machine);
    static auto* const bridge = new JniBridge(machine);
    engine::setJavaBridge(bridge);
    initApplication();
}

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void* /*reserved*/) {
    JNIEnv* env = nullptr;
    if (machine->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    spearfallAppInit(env);
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL Java_velmoraJavaLibs_utils_XQJSystemUtils_showAlertNativeCallback(JNIEnv*, jobject,
                                                                                         jint answerCode) {
    XQSystemUtils::showAlertNativeCallback(answerCode);
}

JNIEXPORT void JNICALL Java_velmoraJavaLibs_data_XQJAdsAdmob_startProcess(JNIEnv*, jclass) {
    XQAdsAdmob::getInstance()->startProcess();
}

JNIEXPORT void JNICALL Java_velmoraJavaLibs_data_XQJAdsAdmob_stopProcess(JNIEnv*, jclass) {
    XQAdsAdmob::getInstance()->stopProcess();
}

JNIEXPORT void JNICALL Java_velmoraJavaLibs_data_XQJAdsAdmob_rewardCallback(JNIEnv*, jclass) {
    XQAdsAdmob::getInstance()->rewardCallback();
}

JNIEXPORT void JNICALL Java_velmoraJavaLibs_data_XQJAdsAppLovin_startProcess(JNIEnv*, jclass) {
    XQAdsAppLovin::getInstance()->startProcess();
}

JNIEXPORT void JNICALL Java_velmoraJavaLibs_data_XQJAdsAppLovin_stopProcess(JNIEnv*, jclass) {
    XQAdsAppLovin::getInstance()->stopProcess();
}

JNIEXPORT void JNICALL Java_velmoraJavaLibs_data_XQJAdsAppLovin_rewardCallback(JNIEnv*, jclass) {
    XQAdsAppLovin::getInstance()->rewardCallback();
}

JNIEXPORT void JNICALL Java_velmoraJavaLibs_data_XQJAdsUnity_startProcess(JNIEnv*, jclass) {
    XQAdsUnity::getInstance()->startProcess();
}

JNIEXPORT void JNICALL Java_velmoraJavaLibs_data_XQJAdsUnity_stopProcess(JNIEnv*, jclass) {
    XQAdsUnity::getInstance()->stopProcess();
}

JNIEXPORT void JNICALL Java_velmoraJavaLibs_data_XQJAdsUnity_rewardCallback(JNIEnv*, jclass) {
    XQAdsUnity::getInstance()->rewardCallback();
}

JNIEXPORT void JNICALL Java_velmoraJavaLibs_data_XQJGameServiceGoogle_connectCallback(JNIEnv*, jclass) {
    XQGameService::getInstance()->connectCallback();
}

JNIEXPORT void JNICALL Java_velmoraJavaLibs_data_XQJGameServiceGoogle_loadScoreCallback(JNIEnv*, jclass,
                                                                                        jint score) {
    XQGameService::getInstance()->loadScoreCallback(score);
}

JNIEXPORT void JNICALL Java_velmoraJavaLibs_data_XQJGameServiceGoogle_loadRankCallback(JNIEnv*, jclass,
                                                                                       jint rank) {
    XQGameService::getInstance()->loadRankCallback(rank);
}

JNIEXPORT void JNICALL Java_velmoraJavaLibs_data_XQJGameServiceGoogle_loadAchievementCallback(
    JNIEnv* env, jclass, jstring identifier, jfloat percent) {
    XQGameService::getInstance()->loadAchievementCallback(JniBridge::toUtf8(env, identifier), percent);
}

JNIEXPORT void JNICALL Java_velmoraJavaLibs_data_XQJGameServiceGoogle_loadAchievementCallbackFinish(JNIEnv*,
                                                                                                    jclass) {
    XQGameService::getInstance()->loadAchievementCallbackFinish();
}

}  // extern "C"
