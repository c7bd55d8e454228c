// Typed access to a TOML table. A wrong value is reported and reads as the fallback.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bake/core/Toml.h"

namespace bake {

class Fields {
public:
    // `hasFailed` is set by every report, here and in the tables below this one.
    Fields(const toml::table& table, Problems& problems, bool& hasFailed)
        : table(&table), problems(&problems), hasFailed(&hasFailed) {}

    Place getPlace() const { return placeOf(*table); }
    const toml::node* find(std::string_view key) const { return table->get(key); }
    std::vector<std::string> getKeys() const;

    double getNumber(std::string_view key, double fallback = 0) const;
    bool getFlag(std::string_view key) const;
    std::string getText(std::string_view key, const std::string& fallback = "") const;

    // These are empty when the key is absent. A lone number reads as a list of one.
    std::vector<double> getNumbers(std::string_view key) const;
    std::vector<std::string> getTexts(std::string_view key) const;
    Fields getTable(std::string_view key) const;
    std::vector<Fields> getTables(std::string_view key) const;

    // Catches misspelt keys.
    void allowOnly(std::initializer_list<std::string_view> keys) const;

    // Reports at the key's line, or at the table's when the key is absent.
    void fail(std::string_view key, const std::string& reason) const;

private:
    template <class Value>
    Value get(std::string_view key, Value fallback, const char* kind) const;
    template <class Value>
    std::vector<Value> getList(std::string_view key, const char* kind) const;

    const toml::table* table;
    Problems* problems;
    bool* hasFailed;
};

}  // namespace bake
