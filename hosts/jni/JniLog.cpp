// The log's way to the app: to the Java handler of the engine's class, or to a native sink.
#include <jni.h>

#include <string>

#include "engine/core/Log.h"
#include "hosts/jni/JniBridge.h"
#include "hosts/jni/SpearfallLog.h"

namespace {

static_assert(SPEARFALL_LOG_DEBUG == static_cast<int>(engine::LogLevel::debug) &&
              SPEARFALL_LOG_INFO == static_cast<int>(engine::LogLevel::info) &&
              SPEARFALL_LOG_ERROR == static_cast<int>(engine::LogLevel::error));

// Made once, by the first handler, and kept for good: a thread that Java does not know cannot find the
// class.
JavaVM* machine = nullptr;
jclass engineClass = nullptr;
jmethodID logMethod = nullptr;

// A thread of the library's own, the loaders', is made known to Java for its lines, and let go when it ends.
class Attachment {
public:
    Attachment() = default;
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;
    ~Attachment() {
        if (attachedTo) attachedTo->DetachCurrentThread();
    }

    JNIEnv* findEnv() {
        JNIEnv* env = nullptr;
        if (machine->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK) return env;
        if (machine->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), nullptr) != JNI_OK)
            return nullptr;
        attachedTo = machine;
        return env;
    }

private:
    JavaVM* attachedTo = nullptr;
};

thread_local Attachment attachment;

constexpr jint kLocalReferences = 8;

// Nothing here may log: the line would come back here.
void writeToJava(engine::LogLevel level, std::string_view line) {
    JNIEnv* env = attachment.findEnv();
    if (!env || env->PushLocalFrame(kLocalReferences) != JNI_OK) return;
    if (jobject text = JniBridge::toJavaString(env, std::string(line))) {
        env->CallStaticVoidMethod(engineClass, logMethod, static_cast<jint>(level), text);
    }
    env->ExceptionClear();  // A handler that throws loses its line.
    env->PopLocalFrame(nullptr);
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_spearfall_engine_Engine_sendLogToJava(JNIEnv* env, jclass engine, jboolean isOn) {
    if (!isOn) {
        engine::setLogSink(nullptr);
        return;
    }
    if (!engineClass) {
        env->GetJavaVM(&machine);
        logMethod = env->GetStaticMethodID(engine, "log", "(ILjava/lang/String;)V");
        engineClass = static_cast<jclass>(env->NewGlobalRef(engine));
    }
    engine::setLogSink(writeToJava);
}

JNIEXPORT void spearfall_set_log_sink(SpearfallLogSink sink, void* context) {
    if (!sink) {
        engine::setLogSink(nullptr);
        return;
    }
    engine::setLogSink([sink, context](engine::LogLevel level, std::string_view line) {
        const std::string text(line);
        sink(static_cast<int>(level), text.c_str(), context);
    });
}

}  // extern "C"
