/*
 * Logs sample lists of object pointers, floats, strings and ints, so that each list goes through a
 * different element-to-text overload. The explicit template arguments fix the element type, which
 * a braced list alone cannot give.
 */
#include "velmoraCppLibs/testScreens/XQTestLayer_Macro.h"

#include "engine/scene/Sprite.h"
#include "velmoraCppLibs/utils/XQContainerUtils.h"

void XQTestLayer_Macro::run() {
    const std::vector sprites{engine::Sprite::create(), engine::Sprite::create(), engine::Sprite::create(),
                              engine::Sprite::create()};
    engine::logDebug("{}", XQContainerUtils::getLogString(sprites));
    engine::logDebug("{}", XQContainerUtils::getLogString<float>({1, 2, 3}));
    engine::logDebug("{}", XQContainerUtils::getLogString<std::string>({"a", "b", "c"}));
    engine::logDebug("++++{}", fmt::format("___{}", 5));
    engine::logDebug("{}", XQContainerUtils::getLogString<int>({1, 2, 3}));
}
