/*
 * Joins strings and turns single elements into text for the list printer in the header. The
 * overloads build on each other: a rectangle is written as its origin and size, and a size as a
 * point.
 */
#include "velmoraCppLibs/utils/XQContainerUtils.h"

#include <fmt/format.h>

std::string XQContainerUtils::getJoinString(const std::vector<std::string>& list,
                                            std::string_view separator) {
    return fmt::format("{}", fmt::join(list, separator));
}

std::string XQContainerUtils::describe(int number) {
    return std::to_string(number);
}

std::string XQContainerUtils::describe(float number) {
    // Fixed notation with six decimals: 5.5 becomes 5.500000.
    return fmt::format("{:f}", number);
}

std::string XQContainerUtils::describe(engine::Vec2 point) {
    // Doubled braces print as single ones.
    return fmt::format("{{{:f}, {:f}}}", point.x, point.y);
}

std::string XQContainerUtils::describe(engine::Size size) {
    return describe(engine::Vec2{size.width, size.height});
}

std::string XQContainerUtils::describe(const engine::Rect& rect) {
    return fmt::format("{{{}, {}}}", describe(rect.origin), describe(rect.size));
}

std::string XQContainerUtils::describe(const engine::Object* object) {
    // Prints the address alone; the object is not read.
    return fmt::format("{}", fmt::ptr(object));
}
