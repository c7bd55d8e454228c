// The natives of the engine's Java class, spearfall.engine.Engine. All of them are called on the thread
// that draws, with its GL context current.
#include <jni.h>

#include "hosts/jni/JniHost.h"

extern "C" {

JNIEXPORT void JNICALL Java_spearfall_engine_Engine_surfaceCreated(JNIEnv*, jclass, jint width, jint height) {
    JniHost::get().createSurface(width, height);
}

JNIEXPORT void JNICALL Java_spearfall_engine_Engine_surfaceChanged(JNIEnv*, jclass, jint width, jint height) {
    JniHost::get().changeSurface(width, height);
}

JNIEXPORT void JNICALL Java_spearfall_engine_Engine_surfaceDestroyed(JNIEnv*, jclass) {
    JniHost::get().destroySurface();
}

JNIEXPORT jboolean JNICALL Java_spearfall_engine_Engine_frame(JNIEnv*, jclass) {
    return JniHost::get().frame() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_spearfall_engine_Engine_touch(JNIEnv*, jclass, jint pointerId, jint phase,
                                                          jfloat x, jfloat y) {
    JniHost::get().touch(pointerId, phase, x, y);
}

JNIEXPORT void JNICALL Java_spearfall_engine_Engine_backKey(JNIEnv*, jclass) {
    JniHost::get().pressBack();
}

JNIEXPORT void JNICALL Java_spearfall_engine_Engine_pause(JNIEnv*, jclass) {
    JniHost::get().pause();
}

JNIEXPORT void JNICALL Java_spearfall_engine_Engine_resume(JNIEnv*, jclass) {
    JniHost::get().resume();
}

JNIEXPORT void JNICALL Java_spearfall_engine_Engine_destroy(JNIEnv*, jclass) {
    JniHost::get().destroy();
}

JNIEXPORT jstring JNICALL Java_spearfall_engine_Engine_getVersion(JNIEnv* env, jclass) {
    return env->NewStringUTF(SPEARFALL_VERSION);
}

}  // extern "C"
