/*
 * Turns a TOML file into a table, or its parse error into a report with file and line. The define
 * must precede the include, so that toml++ is compiled in here.
 */
#define TOML_IMPLEMENTATION
#include "bake/core/Toml.h"

namespace bake {

std::optional<toml::table> readToml(const std::string& path, Problems& problems) {
    toml::parse_result result = toml::parse_file(path);
    if (result) return std::move(result).table();
    const toml::parse_error& error = result.error();
    problems.report({path, static_cast<int>(error.source().begin.line)}, std::string(error.description()));
    return std::nullopt;
}

Place placeOf(const toml::node& node) {
    const toml::source_region& source = node.source();
    return {source.path ? *source.path : "", static_cast<int>(source.begin.line)};
}

}  // namespace bake
