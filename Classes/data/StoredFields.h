// The fields of a stored record, one line each in the order of their places in its list. Writing,
// reading, each field's range and the table of the saves document all come from that one table, so a
// new field is a line added at the end of it.
#pragma once

#include <algorithm>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "data/StoredList.h"

// The pieces of a row of the saves document's table.
std::string describeStoredEntry(const std::string& list, const std::string& place, const std::string& name,
                                const std::string& range, const std::string& outside);
std::string describeStoredRange(int lowest, int highest);
std::string describeStoredNumber(int number);
// The table of every scrambled record, as the saves document shows it.
std::string describeStoredRecords();

template <typename Record>
struct StoredField {
    enum class Kind {
        flag,    // One of the two flag numbers.
        number,  // From 0 to `highest`; outside that the record is damaged.
        choice,  // Not below 0 to be sound; outside `lowest` to `highest` it falls back to `lowest`.
        mark,    // A fixed flag that is never read into the record: either flag number will do.
    };

    Kind kind;
    const char* name;  // As the saves document names it.
    bool Record::* flag = nullptr;
    int Record::* number = nullptr;
    int lowest = 0;
    int highest = StoredList::kMostStored;
    bool markValue = false;
    const char* condition = "";  // What else a choice must be, which its record checks.
};

template <typename Record>
constexpr StoredField<Record> flagField(const char* name, bool Record::* flag) {
    return {.kind = StoredField<Record>::Kind::flag, .name = name, .flag = flag};
}

template <typename Record>
constexpr StoredField<Record> numberField(const char* name, int Record::* number,
                                          int highest = StoredList::kMostStored) {
    return {.kind = StoredField<Record>::Kind::number, .name = name, .number = number, .highest = highest};
}

// A choice that only dresses or arms the hunter: a wrong one would make every round impossible, and it
// is no progress, so it falls back to the first choice rather than damage the record.
template <typename Record>
constexpr StoredField<Record> choiceField(const char* name, int Record::* number, int first, int last,
                                          const char* condition = "") {
    return {.kind = StoredField<Record>::Kind::choice,
            .name = name,
            .number = number,
            .lowest = first,
            .highest = last,
            .condition = condition};
}

template <typename Record>
constexpr StoredField<Record> markField(const char* name, bool value) {
    return {.kind = StoredField<Record>::Kind::mark, .name = name, .markValue = value};
}

// The entries of the record's list, each brought into the range that reading accepts.
template <typename Record>
std::vector<int> writeStoredFields(const Record& record, std::span<const StoredField<Record>> fields) {
    using Kind = typename StoredField<Record>::Kind;
    std::vector<int> entries;
    entries.reserve(fields.size());
    for (const StoredField<Record>& field : fields) {
        switch (field.kind) {
            case Kind::flag: entries.push_back(StoredList::fromFlag(record.*field.flag)); break;
            case Kind::mark: entries.push_back(StoredList::fromFlag(field.markValue)); break;
            case Kind::number: entries.push_back(std::clamp(record.*field.number, 0, field.highest)); break;
            case Kind::choice: entries.push_back(record.*field.number); break;
        }
    }
    return entries;
}

// Reads every entry, even after one has failed its check; a list that ends early leaves the rest.
template <typename Record>
void readStoredFields(StoredList& list, Record& record, std::span<const StoredField<Record>> fields) {
    using Kind = typename StoredField<Record>::Kind;
    for (const StoredField<Record>& field : fields) {
        switch (field.kind) {
            case Kind::flag: list.readFlag(record.*field.flag); break;
            case Kind::mark: list.skipFlag(); break;
            case Kind::number: list.readNumber(record.*field.number, field.highest); break;
            case Kind::choice: {
                int& choice = record.*field.number;
                list.readNumber(choice, std::numeric_limits<int>::max());
                if (choice < field.lowest || choice > field.highest) choice = field.lowest;
                break;
            }
        }
    }
}

// A row of the saves document's table: the list, the place in it, the value, its range and what
// becomes of a value outside it.
template <typename Record>
std::string describeStoredField(const std::string& list, std::size_t position,
                                const StoredField<Record>& field) {
    using Kind = typename StoredField<Record>::Kind;
    const std::string place = std::to_string(position);
    switch (field.kind) {
        case Kind::flag:
            return describeStoredEntry(list, place, field.name, "one of the two flag numbers", "damage");
        case Kind::mark: {
            const char* range = field.markValue ? "one of the two flag numbers; the true one is written"
                                                : "one of the two flag numbers; the false one is written";
            return describeStoredEntry(list, place, field.name, range, "damage");
        }
        case Kind::number:
            return describeStoredEntry(list, place, field.name, describeStoredRange(0, field.highest),
                                       "damage");
        case Kind::choice:
            return describeStoredEntry(list, place, field.name,
                                       describeStoredRange(field.lowest, field.highest) + field.condition,
                                       "damage below 0; otherwise " + describeStoredNumber(field.lowest));
    }
    return {};
}

// The rows of one list, the list named in the first.
template <typename Record>
std::string describeStoredFields(const std::string& list, std::span<const StoredField<Record>> fields) {
    std::string rows;
    for (std::size_t position = 0; position < fields.size(); ++position) {
        rows += describeStoredField(position == 0 ? list : std::string(), position, fields[position]);
    }
    return rows;
}
