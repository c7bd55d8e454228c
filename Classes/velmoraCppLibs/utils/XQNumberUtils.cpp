/*
 * Pads a number's text to a minimum width; longer text is kept whole.
 */
#include "velmoraCppLibs/utils/XQNumberUtils.h"

std::string XQNumberUtils::getFillZeroString(int value, int width) {
    std::string text = std::to_string(value);
    const int length = static_cast<int>(text.size());
    if (length < width) text.insert(0, width - length, '0');
    return text;
}
