// Matches label and part names against the patterns of the animals' tables.
#pragma once

#include <string_view>

// A pattern is one or more names separated by "|". A "*" at either end of a name stands for any
// text: "walking*|*ArmA1|*Horn*".
bool matchesPattern(std::string_view name, std::string_view pattern);

// The first row whose pattern matches the name, or null.
template <typename Rows>
const typename Rows::value_type* findRow(const Rows& rows, std::string_view name) {
    for (const auto& row : rows) {
        if (matchesPattern(name, row.pattern)) return &row;
    }
    return nullptr;
}
