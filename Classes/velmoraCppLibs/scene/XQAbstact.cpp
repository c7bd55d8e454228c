/*
 * Prints the address of the object's XQAbstact part before the text, so keys differ between
 * objects alive at the same time.
 */
#include "velmoraCppLibs/scene/XQAbstact.h"

#include <fmt/core.h>

std::string XQAbstact::getPointerWithString(std::string_view text) const {
    return fmt::format("{}{}", static_cast<const void*>(this), text);
}
