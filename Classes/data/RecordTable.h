// Loaded records by name. Every access takes the table's lock, as the loader threads add clips while
// the title screen looks them up.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

template <typename Record>
class RecordTable {
public:
    // Null when there is no record of that name.
    Record* find(std::string_view name) const {
        const std::lock_guard lock(mutex);
        const auto entry = records.find(name);
        return entry == records.end() ? nullptr : entry->second.get();
    }

    std::vector<std::string> getNames() const {
        const std::lock_guard lock(mutex);
        std::vector<std::string> names;
        names.reserve(records.size());
        for (const auto& entry : records) names.push_back(entry.first);
        return names;
    }

    // Replaces any record of that name.
    void insert(const std::string& name, engine::Retained<Record> record) {
        const std::lock_guard lock(mutex);
        records[name] = std::move(record);
    }

    // Moves in every record of the other table, replacing those of the same names.
    void insertAll(RecordTable& other) {
        const std::scoped_lock lock(mutex, other.mutex);
        for (auto& [name, record] : other.records) records[name] = std::move(record);
        other.records.clear();
    }

    void clear() {
        const std::lock_guard lock(mutex);
        records.clear();
    }

private:
    mutable std::mutex mutex;
    std::map<std::string, engine::Retained<Record>, std::less<>> records;
};
