/*
 * Makes static Java calls and carries texts across in both directions. callStatic opens a frame
 * for local references, looks up class and method, converts the arguments, and has invoke make the
 * call and turn the result into a C++ value before the frame closes. It clears a pending exception
 * after each step that may leave one, since few JNI functions may be called while one is pending.
 */
#include "hosts/jni/JniBridge.h"

#include <vector>

#include "engine/core/Log.h"

namespace {

// Frees every local reference made during its life. The game makes many calls within one native call
// from Java, so they would otherwise pile up.
class LocalFrame {
public:
    // A failed push leaves an exception pending, which callStatic clears before it gives up.
    explicit LocalFrame(JNIEnv* env) : env(env), isPushed(env->PushLocalFrame(kCapacity) == JNI_OK) {}
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    ~LocalFrame() {
        // Popping a frame that was never pushed would free the caller's references. The null means
        // that no reference outlives the frame.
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

// Lies above 0x10FFFF, the last code point, so no real character can equal it.
constexpr char32_t kNoCodePoint = 0xFFFFFFFF;

// Moves the index onto the last unit of the character; kNoCodePoint for half of a surrogate pair.
char32_t takeCodePoint(const std::u16string& units, std::size_t& index) {
    const char32_t unit = units[index];
    if (unit < 0xD800 || unit > 0xDFFF) return unit;
    // A low half with no high half before it, or a high half at the very end.
    if (unit > 0xDBFF || index + 1 == units.size()) return kNoCodePoint;
    const char32_t low = units[index + 1];
    if (low < 0xDC00 || low > 0xDFFF) return kNoCodePoint;
    ++index;
    // For U+1F600 the units are D83D and DE00: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
}

void appendUtf8(std::string& text, char32_t code) {
    const auto add = [&](char32_t byte) { text.push_back(static_cast<char>(byte)); };
    if (code < 0x80) {
        add(code);
    } else if (code < 0x800) {
        add(0xC0 | code >> 6);
        add(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        // U+20AC becomes E2 82 AC: its top 4 bits, then two groups of 6.
        add(0xE0 | code >> 12);
        add(0x80 | (code >> 6 & 0x3F));
        add(0x80 | (code & 0x3F));
    } else {
        add(0xF0 | code >> 18);
        add(0x80 | (code >> 12 & 0x3F));
        add(0x80 | (code >> 6 & 0x3F));
        add(0x80 | (code & 0x3F));
    }
}

// A jvalue does not record which member was set, so the arguments must match the method's
// signature in type and order. A string becomes a local reference, which the caller's frame frees.
struct ToJava {
    jvalue operator()(std::monostate) const { return {.l = nullptr}; }
    jvalue operator()(bool flag) const { return {.z = static_cast<jboolean>(flag)}; }
    jvalue operator()(int number) const { return {.i = number}; }
    jvalue operator()(float number) const { return {.f = number}; }
    jvalue operator()(const std::string& text) const { return {.l = JniBridge::toJavaString(env, text)}; }

    JNIEnv* env;
};

// Any exception is left pending.
engine::JavaValue invoke(JNIEnv* env, jclass owner, jmethodID method, const engine::JavaMethod& called,
                         const jvalue* arguments) {
    // The signature's last character tells the return type: "()V" ends in V, while
    // "()Ljava/lang/String;" ends in a semicolon and reaches the default, which takes the result
    // for a string. So no other object type may be returned.
    switch (called.signature.back()) {
        case 'V': env->CallStaticVoidMethodA(owner, method, arguments); return {};
        case 'Z': return env->CallStaticBooleanMethodA(owner, method, arguments) == JNI_TRUE;
        case 'I': return env->CallStaticIntMethodA(owner, method, arguments);
        case 'F': return env->CallStaticFloatMethodA(owner, method, arguments);
        default: {
            auto* text = static_cast<jstring>(env->CallStaticObjectMethodA(owner, method, arguments));
            // The empty text is only a filler: callStatic sees the exception and returns none.
            if (env->ExceptionCheck()) return std::string();
            // A null or malformed text is logged and becomes an empty one, so the call still
            // counts as made.
            return JniBridge::toUtf8(env, text, called.name).value_or(std::string());
        }
    }
}

}  // namespace

std::optional<engine::JavaValue> JniBridge::callStatic(const engine::JavaMethod& method,
                                                       std::span<const engine::JavaValue> arguments) {
    JNIEnv* env = nullptr;
    // GetEnv does not attach the thread; it fails on one that the JVM does not know. An env
    // belongs to its thread, so it is fetched anew for each call.
    const bool isKnownThread = machine->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK;
    if (!engine::check(isKnownThread, "Java was called from a thread that it does not know"))
        return std::nullopt;

    const LocalFrame frame(env);
    if (clearException(env)) return std::nullopt;
    // The names are string views, which need not end in a null character as JNI requires, hence
    // the copies.
    jclass owner = env->FindClass(std::string(method.className).c_str());
    if (clearException(env)) return std::nullopt;
    jmethodID id = env->GetStaticMethodID(owner, std::string(method.name).c_str(),
                                          std::string(method.signature).c_str());
    // A missing class or method ends the call without a log line; only one that throws is logged.
    if (clearException(env)) return std::nullopt;

    std::vector<jvalue> values;
    for (const engine::JavaValue& argument : arguments) values.push_back(std::visit(ToJava{env}, argument));
    engine::JavaValue result = invoke(env, owner, id, method, values.data());
    if (clearException(env)) {
        engine::logError("The Java method {}.{} threw an exception", method.className, method.name);
        return std::nullopt;
    }
    return result;
}

std::optional<std::string> JniBridge::toUtf8(JNIEnv* env, jstring text, std::string_view purpose) {
    if (!text) {
        engine::logError("Java gave null for a text ({})", purpose);
        return std::nullopt;
    }
    // The length counts UTF-16 units, so a character beyond 16 bits takes two. An empty text skips
    // the loop and stays a valid, empty result.
    std::u16string units(env->GetStringLength(text), u'\0');
    env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(units.data()));
    std::string utf8;
    for (std::size_t index = 0; index < units.size(); ++index) {
        const char32_t code = takeCodePoint(units, index);
        if (code == kNoCodePoint) {
            engine::logError("Java gave a text that is not UTF-16, at unit {} ({})", index, purpose);
            return std::nullopt;
        }
        appendUtf8(utf8, code);
    }
    return utf8;
}

// JNI's own "UTF" functions use a variant that garbles characters beyond 16 bits, so texts go to Java
// through java.lang.String, and come back as UTF-16, which is checked here.
jobject JniBridge::toJavaString(JNIEnv* env, const std::string& text) {
    // Counts UTF-8 bytes, not characters; the Java constructor decodes them by the charset named
    // in its last argument.
    const auto length = static_cast<jsize>(text.size());
    jbyteArray bytes = env->NewByteArray(length);
    if (clearException(env)) return nullptr;
    env->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
    jclass stringClass = env->FindClass("java/lang/String");
    jmethodID constructor = env->GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V");
    jobject string = env->NewObject(stringClass, constructor, bytes, env->NewStringUTF("UTF-8"));
    return clearException(env) ? nullptr : string;
}
