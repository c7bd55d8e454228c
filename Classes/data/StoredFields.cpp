/*
 * Builds a Markdown table as one string: describeStoredRecords appends the settings, theme and
 * inventory rows in turn, and the header's templates call back into the small helpers here to
 * format each field.
 */
#include "data/StoredFields.h"

#include <fmt/format.h>

#include "data/InventoryData.h"
#include "data/Progress.h"
#include "data/SettingData.h"
#include "data/ThemeData.h"

std::string describeStoredEntry(const std::string& list, const std::string& place, const std::string& name,
                                const std::string& range, const std::string& outside) {
    // The five cells follow the column order of the heading in describeStoredRecords.
    return fmt::format("| {} | {} | {} | {} | {} |\n", list, place, name, range, outside);
}

std::string describeStoredRange(int lowest, int highest) {
    return fmt::format("{} to {}", describeStoredNumber(lowest), describeStoredNumber(highest));
}

// In groups of three digits, as the document writes its numbers.
std::string describeStoredNumber(int number) {
    std::string digits = std::to_string(number);
    // Working from the right keeps the places still to come valid: 400000000 gets commas at 6,
    // then 3. The signed size lets short numbers skip the loop, and the limit of 1 keeps -123 from
    // becoming "-,123".
    for (auto at = std::ssize(digits) - 3; at > (number < 0 ? 1 : 0); at -= 3) digits.insert(at, ",");
    return digits;
}

std::string describeStoredRecords() {
    std::string rows = "| record | place | value | range | outside it |\n|---|--:|---|---|---|\n";
    rows += describeStoredFields("settings `nsd0`", SettingData::getStoredFields());
    rows += describeStoredFields(fmt::format("theme `ntd0` to `ntd{}`", kThemeCount - 1),
                                 ThemeData::getStoredFields());
    rows += describeStoredFields("inventory `nsd1`, first list", InventoryData::getStoredFields());
    // Written by hand, not from a field table; its place is the one just after the last field's,
    // as places count from 0.
    rows += describeStoredEntry("", std::to_string(InventoryData::getStoredFields().size()),
                                "the first weapon's owned flag, which older versions wrote here", "0 or 1",
                                "damage");
    rows += describeStoredEntry("inventory `nsd1`, second list", "each",
                                "each weapon's owned flag, in the order of the weapon table",
                                "present, and 0 or 1", "damage; flags past the 27th are ignored");
    return rows;
}
