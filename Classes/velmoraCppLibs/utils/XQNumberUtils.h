// Writes numbers as text.
#pragma once

#include <string>

class XQNumberUtils {
public:
    // Pads with zeros in front, even of a minus sign: 7 at width 3 is "007" and -5 is "0-5".
    static std::string getFillZeroString(int value, int width);
};
