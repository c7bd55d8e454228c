// Mixed into the framework's classes to give each object texts that no other object shares.
#pragma once

#include <string>
#include <string_view>

class XQAbstact {
public:
    // The object's address followed by the text, for use as a timer key.
    std::string getPointerWithString(std::string_view text) const;
};
