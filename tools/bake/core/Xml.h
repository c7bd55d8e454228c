// An XML document as a tree that remembers where each element stood.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bake/core/Problems.h"

namespace bake {

struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlElement> children;
    Place place;
    std::string text;  // All that stands directly inside the element.

    // Null when the attribute is absent.
    const std::string* find(std::string_view attribute) const;
    std::string get(std::string_view attribute, std::string_view fallback = "") const;
};

std::optional<XmlElement> readXml(const std::string& path, Problems& problems);

std::string escapeXml(std::string_view text);

}  // namespace bake
