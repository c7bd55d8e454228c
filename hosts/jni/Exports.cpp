// The callbacks of the app's Java classes. An answer that arrives on a thread other than the game's
// waits for the next frame there.
#include <jni.h>

#include "hosts/jni/Answer.h"
#include "hosts/jni/JniBridge.h"
#include "hosts/jni/JniHost.h"

namespace {

// Kinds that carry no number leave it 0, so that two of the same kind compare equal. JniHost runs
// the answer at once if this thread is already in a turn, queues it if another thread draws, and
// otherwise takes a turn here.
void deliver(Answer::Kind kind, int number = 0) {
    JniHost::get().deliver({.kind = kind, .number = number});
}

}  // namespace

extern "C" {

// Nothing of the game runs before the first surface.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void* /*reserved*/) {
    // Has to come before any other native, as it sets up the bridge through which the game calls
    // Java.
    JniHost::get().keepMachine(machine);
    // The same version that callStatic asks for in GetEnv.
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL Java_velmoraJavaLibs_utils_XQJSystemUtils_showAlertNativeCallback(JNIEnv*, jobject,
                                                                                         jint answerCode) {
    // When Java answers from inside a call that the game made, the callback runs before that call
    // returns. This native takes a jobject, as its Java method belongs to an instance, not to the
    // class.
    deliver(Answer::Kind::alert, answerCode);
}

JNIEXPORT void JNICALL Java_velmoraJavaLibs_data_XQJAdsAdmob_startProcess(JNIEnv*, jclass) {
    deliver(Answer::Kind::admobStart);
}

JNIEXPORT void JNICALL Java_velmoraJavaLibs_data_XQJAdsAdmob_stopProcess(JNIEnv*, jclass) {
    deliver(Answer::Kind::admobStop);
}

JNIEXPORT void JNICALL Java_velmoraJavaLibs_data_XQJAdsAdmob_rewardCallback(JNIEnv*, jclass) {
    // Equal rewards in a row may wait as one entry with a count; takeQueued gives that entry count
    // times, so two rewards still call back twice.
    deliver(Answer::Kind::admobReward);
}

JNIEXPORT void JNICALL Java_velmoraJavaLibs_data_XQJAdsAppLovin_startProcess(JNIEnv*, jclass) {
    deliver(Answer::Kind::appLovinStart);
}

JNIEXPORT void JNICALL Java_velmoraJavaLibs_data_XQJAdsAppLovin_stopProcess(JNIEnv*, jclass) {
    deliver(Answer::Kind::appLovinStop);
}

JNIEXPORT void JNICALL Java_velmoraJavaLibs_data_XQJAdsAppLovin_rewardCallback(JNIEnv*, jclass) {
    deliver(Answer::Kind::appLovinReward);
}

JNIEXPORT void JNICALL Java_velmoraJavaLibs_data_XQJAdsUnity_startProcess(JNIEnv*, jclass) {
    deliver(Answer::Kind::unityStart);
}

JNIEXPORT void JNICALL Java_velmoraJavaLibs_data_XQJAdsUnity_stopProcess(JNIEnv*, jclass) {
    deliver(Answer::Kind::unityStop);
}

JNIEXPORT void JNICALL Java_velmoraJavaLibs_data_XQJAdsUnity_rewardCallback(JNIEnv*, jclass) {
    deliver(Answer::Kind::unityReward);
}

JNIEXPORT void JNICALL Java_velmoraJavaLibs_data_XQJGameServiceGoogle_connectCallback(JNIEnv*, jclass) {
    // Like the other answers, it is logged and dropped if it is run before the launch has begun to
    // take answers.
    deliver(Answer::Kind::signIn);
}

JNIEXPORT void JNICALL Java_velmoraJavaLibs_data_XQJGameServiceGoogle_loadScoreCallback(JNIEnv*, jclass,
                                                                                        jint score) {
    deliver(Answer::Kind::score, score);
}

JNIEXPORT void JNICALL Java_velmoraJavaLibs_data_XQJGameServiceGoogle_loadRankCallback(JNIEnv*, jclass,
                                                                                       jint rank) {
    deliver(Answer::Kind::rank, rank);
}

// The text is read on the thread where it arrives, as its reference is good only there.
JNIEXPORT void JNICALL Java_velmoraJavaLibs_data_XQJGameServiceGoogle_loadAchievementCallback(
    JNIEnv* env, jclass, jstring identifier, jfloat percent) {
    auto text = JniBridge::toUtf8(env, identifier, "achievement identifier");
    // toUtf8 has already logged why. Only this achievement is lost; the end of the list is a call
    // of its own.
    if (!text) return;
    // The answer owns its text, so it can wait in the queue after the Java reference has gone.
    JniHost::get().deliver({.kind = Answer::Kind::achievement, .percent = percent, .text = std::move(*text)});
}

JNIEXPORT void JNICALL Java_velmoraJavaLibs_data_XQJGameServiceGoogle_loadAchievementCallbackFinish(JNIEnv*,
                                                                                                    jclass) {
    deliver(Answer::Kind::achievementsEnd);
}

}  // extern "C"
