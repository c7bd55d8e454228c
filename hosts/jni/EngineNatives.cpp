// The natives of the engine's Java class, spearfall.engine.Engine. Any thread may call them: the host
// sorts out where each runs.
#include <jni.h>

#include "app/Launch.h"
#include "hosts/jni/JniBridge.h"
#include "hosts/jni/JniHost.h"

extern "C" {

// The JVM finds a native by its exported name, which spells out package, class and method, so a
// rename in Java has to be repeated here.
JNIEXPORT void JNICALL Java_spearfall_engine_Engine_surfaceCreated(JNIEnv*, jclass, jint width, jint height) {
    JniHost::get().createSurface(width, height);
}

JNIEXPORT void JNICALL Java_spearfall_engine_Engine_surfaceChanged(JNIEnv*, jclass, jint width, jint height) {
    JniHost::get().changeSurface(width, height);
}

JNIEXPORT void JNICALL Java_spearfall_engine_Engine_surfaceDestroyed(JNIEnv*, jclass) {
    JniHost::get().destroySurface();
}

JNIEXPORT jint JNICALL Java_spearfall_engine_Engine_frame(JNIEnv*, jclass) {
    // Java gets the bare number of the FrameResult, so reordering that enum changes what the app
    // sees.
    return static_cast<jint>(JniHost::get().frame());
}

JNIEXPORT void JNICALL Java_spearfall_engine_Engine_touch(JNIEnv*, jclass, jint pointerId, jint phase,
                                                          jfloat x, jfloat y) {
    // The phase goes on unchecked; JniHost tests it before it casts it to an enum.
    JniHost::get().touch(pointerId, phase, x, y);
}

JNIEXPORT void JNICALL Java_spearfall_engine_Engine_backKey(JNIEnv*, jclass) {
    JniHost::get().pressBack();
}

JNIEXPORT void JNICALL Java_spearfall_engine_Engine_pause(JNIEnv*, jclass) {
    // From a thread other than the drawing one this only queues the pause, and returns before the
    // game has paused.
    JniHost::get().pause();
}

JNIEXPORT void JNICALL Java_spearfall_engine_Engine_resume(JNIEnv*, jclass) {
    JniHost::get().resume();
}

JNIEXPORT void JNICALL Java_spearfall_engine_Engine_destroy(JNIEnv*, jclass) {
    JniHost::get().destroy();
}

JNIEXPORT void JNICALL Java_spearfall_engine_Engine_stopForEnd(JNIEnv*, jclass) {
    // May block the caller while a turn under way ends, up to a limit.
    JniHost::get().stopForEnd();
}

JNIEXPORT jstring JNICALL Java_spearfall_engine_Engine_getVersion(JNIEnv* env, jclass) {
    return static_cast<jstring>(JniBridge::toJavaString(env, std::string(gameVersion())));
}

}  // extern "C"
