// Carries the engine's static Java calls into a real JVM.
#pragma once

#include <string>

#include <jni.h>

#include "engine/java/Java.h"

class JniBridge : public engine::JavaBridge {
public:
    explicit JniBridge(JavaVM* machine) : machine(machine) {}

    // Only on a thread that Java knows. A method that throws is logged and counts as not found.
    std::optional<engine::JavaValue> callStatic(const engine::JavaMethod& method,
                                                std::span<const engine::JavaValue> arguments) override;

    // Empty for null.
    static std::string toUtf8(JNIEnv* env, jstring text);

private:
    JavaVM* machine;
};
