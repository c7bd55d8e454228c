// Calls static methods of the app's Java part, or of whatever a host puts in its place.
#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// std::monostate is the result of a void method. Texts are UTF-8.
using JavaValue = std::variant<std::monostate, bool, int, float, std::string>;

struct JavaMethod {
    std::string_view className;  // With slashes, as in "java/lang/System".
    std::string_view name;
    std::string_view signature;  // As in "(Ljava/lang/String;)V".
};

class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    // None when there is no such method.
    virtual std::optional<JavaValue> callStatic(const JavaMethod& method,
                                                std::span<const JavaValue> arguments) = 0;
};

// The bridge is not owned: set null before it goes. Without one, no method is found.
void setJavaBridge(JavaBridge* bridge);

std::optional<JavaValue> callJava(const JavaMethod& method, std::initializer_list<JavaValue> arguments = {});

// For methods without arguments: false or empty when the method is not found.
bool callJavaForBool(const JavaMethod& method);
std::string callJavaForString(const JavaMethod& method);

}  // namespace engine
