/*
 * Passes static calls to the installed bridge and unwraps their results for callers who want a
 * plain value.
 */
#include "engine/java/Java.h"

namespace engine {
namespace {

JavaBridge* javaBridge = nullptr;

// A result of another type counts as none: a method that returns the int 1, asked for as a bool,
// gives false, as a missing method does.
template <class Result>
Result callFor(const JavaMethod& method) {
    const auto value = callJava(method);
    const Result* result = value ? std::get_if<Result>(&*value) : nullptr;
    return result ? *result : Result();
}

}  // namespace

void setJavaBridge(JavaBridge* bridge) {
    javaBridge = bridge;
}

std::optional<JavaValue> callJava(const JavaMethod& method, std::initializer_list<JavaValue> arguments) {
    return javaBridge ? javaBridge->callStatic(method, arguments) : std::nullopt;
}

bool callJavaForBool(const JavaMethod& method) {
    return callFor<bool>(method);
}

std::string callJavaForString(const JavaMethod& method) {
    return callFor<std::string>(method);
}

}  // namespace engine
