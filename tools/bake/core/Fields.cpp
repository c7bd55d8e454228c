/*
 * Reads values out of a TOML table without stopping at a fault, so that one bake can report many.
 * The typed getters pass their type and its wording to `get` or `getList`, and faults go through
 * `fail`, which also sets the caller's flag. Tables are held by pointer and must outlive the
 * `Fields` made from them.
 */
#include "bake/core/Fields.h"

#include <algorithm>

#include <fmt/core.h>

namespace bake {

// An absent key gives the fallback without a report. toml++ converts where nothing is lost, so `3`
// reads as 3.0.
template <class Value>
Value Fields::get(std::string_view key, Value fallback, const char* kind) const {
    const toml::node* node = find(key);
    if (!node) return fallback;
    if (std::optional<Value> value = node->value<Value>()) return std::move(*value);
    fail(key, fmt::format("\"{}\" must be {}", key, kind));
    return fallback;
}

// A wrong item is reported and replaced by an empty value, so the others keep their places: `[1,
// "x", 3]` reads as 1, 0, 3.
template <class Value>
std::vector<Value> Fields::getList(std::string_view key, const char* kind) const {
    const toml::node* node = find(key);
    if (!node) return {};
    if (!node->is_array()) return {get(key, Value{}, kind)};
    std::vector<Value> values;
    for (const toml::node& item : *node->as_array()) {
        const std::optional<Value> value = item.value<Value>();
        if (!value) fail(key, fmt::format("\"{}\" must be {}", key, kind));
        values.push_back(value.value_or(Value{}));
    }
    return values;
}

// toml++ keeps keys sorted, so this is not the order of the file.
std::vector<std::string> Fields::getKeys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : *table) keys.emplace_back(key.str());
    return keys;
}

double Fields::getNumber(std::string_view key, double fallback) const {
    return get(key, fallback, "a number");
}

bool Fields::getFlag(std::string_view key) const {
    return get(key, false, "true or false");
}

std::string Fields::getText(std::string_view key, const std::string& fallback) const {
    return get(key, fallback, "a string");
}

std::vector<double> Fields::getNumbers(std::string_view key) const {
    return getList<double>(key, "a number or a list of numbers");
}

std::vector<std::string> Fields::getTexts(std::string_view key) const {
    return getList<std::string>(key, "a list of strings");
}

Fields Fields::getTable(std::string_view key) const {
    // Static because the returned `Fields` keeps a pointer to it.
    static const toml::table empty;
    const toml::node* node = find(key);
    if (node && !node->is_table()) fail(key, fmt::format("\"{}\" must be a table", key));
    return {node && node->is_table() ? *node->as_table() : empty, *problems, *hasFailed};
}

std::vector<Fields> Fields::getTables(std::string_view key) const {
    std::vector<Fields> tables;
    const toml::node* node = find(key);
    // toml++ does not count an empty array as an array of tables; the branch below lets `key = []`
    // pass as no tables.
    if (node && node->is_array_of_tables()) {
        for (const toml::node& item : *node->as_array())
            tables.emplace_back(*item.as_table(), *problems, *hasFailed);
    } else if (node && !(node->is_array() && node->as_array()->empty())) {
        fail(key, fmt::format("\"{}\" must be a list of tables", key));
    }
    return tables;
}

// Checks this table only, not those nested in it, and reports each unknown key.
void Fields::allowOnly(std::initializer_list<std::string_view> keys) const {
    for (const std::string& key : getKeys()) {
        if (std::ranges::find(keys, key) == keys.end())
            fail(key, fmt::format("\"{}\" means nothing here", key));
    }
}

void Fields::fail(std::string_view key, const std::string& reason) const {
    const toml::node* node = find(key);
    problems->report(node ? placeOf(*node) : getPlace(), reason);
    *hasFailed = true;
}

}  // namespace bake
