#include "hosts/jni/JniBridge.h"

#include <vector>

#include "engine/core/Log.h"

namespace {

// Frees every local reference made during its life. The game makes many calls within one native call
// from Java, so they would otherwise pile up.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env) : env(env), isPushed(env->PushLocalFrame(kCapacity) == JNI_OK) {}
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    ~LocalFrame() {
        if (isPushed) env->PopLocalFrame(nullptr);
    }

private:
    static constexpr jint kCapacity = 32;

    JNIEnv* env;
    bool isPushed;
};

// Returns whether there was one.
bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

// JNI's own "UTF" functions use a variant that garbles characters beyond 16 bits, so both directions
// leave the conversion to java.lang.String.
jobject toJavaString(JNIEnv* env, const std::string& text) {
    const auto length = static_cast<jsize>(text.size());
    jbyteArray bytes = env->NewByteArray(length);
    if (clearException(env)) return nullptr;
    env->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
    jclass stringClass = env->FindClass("java/lang/String");
    jmethodID constructor = env->GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V");
    jobject string = env->NewObject(stringClass, constructor, bytes, env->NewStringUTF("UTF-8"));
    return clearException(env) ? nullptr : string;
}

struct ToJava {
    jvalue operator()(std::monostate) const { return {.l = nullptr}; }
    jvalue operator()(bool flag) const { return {.z = static_cast<jboolean>(flag)}; }
    jvalue operator()(int number) const { return {.i = number}; }
    jvalue operator()(float number) const { return {.f = number}; }
    jvalue operator()(const std::string& text) const { return {.l = toJavaString(env, text)}; }

    JNIEnv* env;
};

// Any exception is left pending.
engine::JavaValue invoke(JNIEnv* env, jclass owner, jmethodID method, std::string_view signature,
                         const jvalue* arguments) {
    switch (signature.back()) {
        case 'V': env->CallStaticVoidMethodA(owner, method, arguments); return {};
        case 'Z': return env->CallStaticBooleanMethodA(owner, method, arguments) == JNI_TRUE;
        case 'I': return env->CallStaticIntMethodA(owner, method, arguments);
        case 'F': return env->CallStaticFloatMethodA(owner, method, arguments);
        default: {
            auto* text = static_cast<jstring>(env->CallStaticObjectMethodA(owner, method, arguments));
            return env->ExceptionCheck() ? std::string() : JniBridge::toUtf8(env, text);
        }
    }
}

}  // namespace

std::optional<engine::JavaValue> JniBridge::callStatic(const engine::JavaMethod& method,
                                                       std::span<const engine::JavaValue> arguments) {
    JNIEnv* env = nullptr;
    const bool isKnownThread = machine->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK;
    if (!engine::check(isKnownThread, "Java was called from a thread that it does not know"))
        return std::nullopt;

    const LocalFrame frame(env);
    if (clearException(env)) return std::nullopt;
    jclass owner = env->FindClass(std::string(method.className).c_str());
    if (clearException(env)) return std::nullopt;
    jmethodID id = env->GetStaticMethodID(owner, std::string(method.name).c_str(),
                                          std::string(method.signature).c_str());
    if (clearException(env)) return std::nullopt;

    std::vector<jvalue> values;
    for (const engine::JavaValue& argument : arguments) values.push_back(std::visit(ToJava{env}, argument));
    engine::JavaValue result = invoke(env, owner, id, method.signature, values.data());
    if (clearException(env)) {
        engine::logError("The Java method {}.{} threw an exception", method.className, method.name);
        return std::nullopt;
    }
    return result;
}

std::string JniBridge::toUtf8(JNIEnv* env, jstring text) {
    if (!text) return {};
    const LocalFrame frame(env);
    jmethodID getBytes = env->GetMethodID(env->GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    auto* bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, env->NewStringUTF("UTF-8")));
    if (clearException(env)) return {};
    const jsize length = env->GetArrayLength(bytes);
    std::string utf8(length, '\0');
    env->GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(utf8.data()));
    return utf8;
}
