// Carries the engine's static Java calls into a real JVM.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <jni.h>

#include "engine/java/Java.h"

class JniBridge : public engine::JavaBridge {
public:
    explicit JniBridge(JavaVM* machine) : machine(machine) {}

    // Only on a thread that Java knows. A method that throws is logged and counts as not found.
    std::optional<engine::JavaValue> callStatic(const engine::JavaMethod& method,
                                                std::span<const engine::JavaValue> arguments) override;

    // None for null, and for a text that UTF-8 cannot hold (half of a surrogate pair); either is logged
    // with what the text was for.
    static std::optional<std::string> toUtf8(JNIEnv* env, jstring text, std::string_view purpose);
    // A local reference, or null when Java could not make it (any exception is cleared).
    static jobject toJavaString(JNIEnv* env, const std::string& text);

private:
    JavaVM* machine;
};
